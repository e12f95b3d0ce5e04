// The Windows resources of the programs as Explorer, Task Manager and the loader read
// them: the version of the one project version with an Italian description, an icon at every
// size Windows picks from, and a manifest for Windows 10 and 11 with per-monitor DPI awareness.
#include "programlist.h"

#include <QTest>

#include <qt_windows.h>

#include <algorithm>
#include <memory>

// Checks the built .exe of each entry in demo::Programs by reading its resources, without starting
// it. The three data slots share programs(), so each test gets one row per program. The version
// test goes through the version API by path, while the icon and manifest tests load the file with
// ResourceFile and copy out resource number 1 of the type they need. Every row opens its file
// anew, so no state passes between rows.
class TestWindowsResources : public QObject {
    Q_OBJECT
private slots:
    void versionResource_data() { programs(); }
    void versionResource();
    void icon_data() { programs(); }
    void icon();
    void manifest_data() { programs(); }
    void manifest();

private:
    static void programs();
};

namespace {

const QString ProgramFolder = QStringLiteral(PROGRAM_FOLDER);

std::wstring programPath(const QString& program) {
    return (ProgramFolder + '/' + program + ".exe").toStdWString();
}

// The program's file loaded for its resources only.
struct ResourceFile {
    // Loaded as data, the module runs no code and resolves no imports. A failed load leaves module
    // null, which the tests check before they ask for a resource.
    explicit ResourceFile(const QString& program)
        : module(::LoadLibraryExW(programPath(program).c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~ResourceFile() {
        if (module)
            ::FreeLibrary(module);
    }
    // Returns a copy, so the bytes outlive the module; empty when the type has no resource with ID
    // 1.
    QByteArray resource(LPCWSTR type) const {
        const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), type);
        if (!found)
            return {};
        const HGLOBAL loaded = ::LoadResource(module, found);
        return QByteArray(static_cast<const char*>(::LockResource(loaded)),
                          int(::SizeofResource(module, found)));
    }
    HMODULE module;
};

QString versionString(const QByteArray& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    // The key names one language and code page, 0410 (Italian) and 04B0 (1200, Unicode). Strings
    // stored under any other pair are not found and come back empty.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041004B0\\") + name;
    if (!::VerQueryValueW(info.constData(), key.c_str(), &value, &length) || length == 0)
        return {};
    // The length counts the closing null: "1.2.3" is reported as 6 and 5 characters are kept.
    return QString::fromWCharArray(static_cast<const wchar_t*>(value), int(length) - 1);
}

} // namespace

void TestWindowsResources::programs() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("description");
    for (const demo::ProgramName& program : demo::Programs)
        QTest::newRow(program.name)
            << QString::fromUtf8(program.name)
            << QString::fromUtf8(program.name) + ", " + QString::fromUtf8(program.kindItalian);
}

void TestWindowsResources::versionResource() {
    QFETCH(QString, program);
    QFETCH(QString, description);
    const std::wstring path = programPath(program);
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), nullptr);
    QVERIFY2(size > 0, "no version resource");
    QByteArray info(int(size), '\0');
    QVERIFY(::GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
    QCOMPARE(versionString(info, L"FileVersion"), QStringLiteral(PROJECT_VERSION));
    QCOMPARE(versionString(info, L"ProductVersion"), QStringLiteral(PROJECT_VERSION));
    QCOMPARE(versionString(info, L"ProductName"), QStringLiteral("Dimostratori"));
    QCOMPARE(versionString(info, L"FileDescription"), description);
    QCOMPARE(versionString(info, L"OriginalFilename"), program + ".exe");
    // The numbers that Explorer shows as "File version": the same three parts.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    QVERIFY(::VerQueryValueW(info.constData(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each 32-bit half packs two parts: 1.2.3 is 0x00010002 and 0x00030000. The fourth part, the
    // low word of the second half, is not compared.
    const QString numbers = QStringLiteral("%1.%2.%3")
                                .arg(HIWORD(fixed->dwFileVersionMS))
                                .arg(LOWORD(fixed->dwFileVersionMS))
                                .arg(HIWORD(fixed->dwFileVersionLS));
    QCOMPARE(numbers, QStringLiteral(PROJECT_VERSION));
}

// The icon group lists every size as drawn, the largest 256 pixels (stored as 0).
void TestWindowsResources::icon() {
    QFETCH(QString, program);
    const ResourceFile file(program);
    QVERIFY(file.module);
    const QByteArray group = file.resource(RT_GROUP_ICON);
    QVERIFY2(group.size() >= 6, "no icon");
    // The count is little-endian at offset 4 of a 6-byte header, and 14-byte entries follow, each
    // starting with its width. Seven entries need 6 + 14 * 7 = 104 bytes; the loop stops before an
    // entry that a shorter group would cut off.
    const int count = quint8(group[4]) | quint8(group[5]) << 8;
    QList<int> sizes;
    for (int i = 0; i < count && 6 + 14 * (i + 1) <= group.size(); ++i) {
        const int width = quint8(group[6 + 14 * i]);
        sizes << (width == 0 ? 256 : width);
    }
    // Sorted, so the order in the file is free, but a missing, extra or repeated size fails.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    // The loader finds the 32-pixel image that a shortcut shows.
    const HICON shown =
        static_cast<HICON>(::LoadImageW(file.module, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    QVERIFY(shown);
    ::DestroyIcon(shown);
}

void TestWindowsResources::manifest() {
    QFETCH(QString, program);
    const ResourceFile file(program);
    QVERIFY(file.module);
    const QByteArray manifest = file.resource(RT_MANIFEST);
    // Plain byte search: the angle brackets demand that PerMonitorV2 be the element's whole text,
    // so a list such as "PerMonitorV2, PerMonitor" would not match. An absent manifest is empty
    // and fails at the first part.
    for (const char* part :
         {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // Windows 10 and 11
          ">PerMonitorV2<", "Microsoft.Windows.Common-Controls", "level=\"asInvoker\""})
        QVERIFY2(manifest.contains(part), part);
}

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windowsresources.moc"
