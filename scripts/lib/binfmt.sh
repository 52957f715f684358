# Registers qemu-user for aarch64 or arm in the binfmt_misc of the current user
# namespace (mounted here; needs Linux 6.7 or later). The F flag makes the kernel
# open the interpreter now, so it need not exist inside a chroot.
#   register_qemu DIR_WITH_QEMU aarch64|arm
register_qemu() {
  local dir="$1" name="$2" magic mask
  case "$name" in
    aarch64)
      magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
      mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' ;;
    arm)
      magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x28\x00'
      mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff' ;;
  esac
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  [ -e "/proc/sys/fs/binfmt_misc/qemu-$name" ] && return 0
  echo ":qemu-$name:M::$magic:$mask:$dir/qemu-$name-static:F" > /proc/sys/fs/binfmt_misc/register
}
