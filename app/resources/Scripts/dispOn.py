#!/usr/bin/env python
# -*- coding: utf-8 -*-
# Watches the display's own button and reports it to the panel.
#
# Every press (a falling edge on pin 15, debounced 1.5 s) that is still held after
# one second toggles the display's enable lines (pins 32 and 13) and tells the
# panel over a short TCP connection to 127.0.0.1:6666: "aus" when the display goes
# off (the panel locks its touch input), "an" when it comes on again.
# Runs under Python 2 and Python 3; pins in board numbering.
from __future__ import print_function

import os
import socket
import sys
import time

import RPi.GPIO as GPIO

HOST = "127.0.0.1"
PORT = 6666
BUTTON_PIN = 15
ENABLE_PINS = (32, 13)
DEBOUNCE_MS = 1500
PID_FILE = "dispOn.pid"


def report(text):
    print(text)
    sys.stdout.flush()


def write_pid():
    pid_file = open(PID_FILE, "w")
    try:
        pid_file.write(str(os.getpid()))
    finally:
        pid_file.close()


def setup():
    GPIO.setmode(GPIO.BOARD)
    for pin in ENABLE_PINS:
        GPIO.setup(pin, GPIO.OUT)
        GPIO.output(pin, GPIO.HIGH)
    GPIO.setup(BUTTON_PIN, GPIO.IN, pull_up_down=GPIO.PUD_UP)


def send(connection, word):
    if connection is None:
        return
    try:
        connection.sendall(word.encode("ascii"))
    except socket.error:
        report("failure while sending interrupt detectin to gui")


def button_handler(channel):
    connection = None
    try:
        connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    except socket.error:
        report("socket not created")
    if connection is not None:
        try:
            connection.connect((HOST, PORT))
        except socket.error:
            report("failure while sending interrupt detectin to gui")
            connection.close()
            connection = None
    try:
        time.sleep(1)
        if GPIO.input(BUTTON_PIN) == GPIO.LOW:
            # The display is switched on again if any of its lines is off.
            if any(GPIO.input(pin) == GPIO.LOW for pin in (13, 32)):
                send(connection, "an")
                level = GPIO.HIGH
            else:
                send(connection, "aus")
                level = GPIO.LOW
            for pin in ENABLE_PINS:
                GPIO.output(pin, level)
    finally:
        if connection is not None:
            connection.close()


def main():
    write_pid()
    setup()
    GPIO.add_event_detect(BUTTON_PIN, GPIO.FALLING, callback=button_handler, bouncetime=DEBOUNCE_MS)
    while True:
        time.sleep(0.01)


if __name__ == "__main__":
    main()
