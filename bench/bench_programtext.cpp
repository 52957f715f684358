// Time to build and to parse the program text of one ten-segment program,
// compared with the time that text needs on the serial line to the furnace.
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <memory>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using Store = fenra::ProgramHandler::ProgramHandler;

namespace {

constexpr int iterations = 20000;
constexpr double baud = 115200.0;
constexpr double bitsPerByte = 10.0; // start bit, 8 data bits, stop bit

Program makeTenSegments(const QString& material)
{
    SegmentMatrix matrix;
    for (quint32 i = 0; i < 10; ++i)
        matrix.append({10 + i * 11, 300 + i * 135, 5 + i * 90});
    return Program(QStringLiteral("Speed_Sinter-10"), material, matrix, QStringLiteral("user"), true);
}

void run(QTextStream& out, const QString& material)
{
    Store store;
    QString lastText;
    QObject::connect(&store, &Store::SignalSendProgToOVC, [&lastText](const QString& t) { lastText = t; });
    Program program = makeTenSegments(material);

    // Building: the store's whole send path, keyword and signal included.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < iterations; ++i)
        store.ParseProgToString(&program);
    const double buildNs = double(timer.nsecsElapsed()) / iterations;

    // Parsing: a new program per text, as for every "heatfile" item.
    MessageHandler handler;
    std::unique_ptr<Program> received;
    QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, [&received](Program* p) { received.reset(p); });
    const QString body = lastText.mid(int(qstrlen("heatfile==")));
    timer.restart();
    for (int i = 0; i < iterations; ++i)
        handler.HandleRecvHeatfile(body);
    const double parseNs = double(timer.nsecsElapsed()) / iterations;

    if (!received || *received->GetMatrix() != *program.GetMatrix())
        out << "  WARNING: the parsed program differs from the sent one\n";

    // The request text as it leaves in an answer ("$$" + text), UTF-8 bytes.
    const int bytes = lastText.toUtf8().size() + 2;
    const double lineNs = bytes * bitsPerByte / baud * 1e9;

    out << QStringLiteral("%1, 10 segments, %2 bytes on the line: line time %3 us\n")
               .arg(material)
               .arg(bytes)
               .arg(lineNs / 1000.0, 0, 'f', 1);
    out << QStringLiteral("  build: %1 us per program, line time / build = %2\n")
               .arg(buildNs / 1000.0, 0, 'f', 2)
               .arg(lineNs / buildNs, 0, 'f', 0);
    out << QStringLiteral("  parse: %1 us per program, line time / parse = %2\n")
               .arg(parseNs / 1000.0, 0, 'f', 2)
               .arg(lineNs / parseNs, 0, 'f', 0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The "argon" lines are logged on reception; keep the log out of the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));

    QTextStream out(stdout);
    out << "Program text, " << iterations << " iterations each, " << baud << " baud, " << bitsPerByte
        << " bits per byte\n";
#ifdef NDEBUG
    out << "(optimised build)\n";
#else
    out << "(debug build: figures are pessimistic)\n";
#endif
    run(out, QStringLiteral("Zirkon"));
    run(out, QStringLiteral("Argon"));
    return 0;
}
