// Reads any text as a window description into a form with the login window's fields: the
// reader may refuse it with EReadError, but nothing else may escape, crash or leak.
#include "Exception.h"
#include "FakeServices.h"
#include "FuzzForm.h"
#include "reader/DescriptionReader.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name
extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    // The components' widgets need Qt's application, which sees none of libFuzzer's options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's application can't be ended by exit(), where libFuzzer ends.
    static int qtArgc = 1;
    static const QApplication *const qt = new QApplication(qtArgc, *argv);
    return qt ? 0 : 1;
}

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TestApplication *const test = new TestApplication;
    TFuzzForm form(&test->application);
    try {
        ReadDescription(form,
                        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const EReadError &) {
    }
    return 0;
}
