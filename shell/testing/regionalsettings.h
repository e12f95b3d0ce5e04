// Italian regional settings (a comma before the decimals) for a test's whole run, set the way the
// desktop hands them to a program: LC_ALL on Linux; on Windows the user's decimal and thousands
// symbols, which Windows keeps for every program of the user, so they are put back at the end
// and a test that sets them runs alone (RUN_SERIAL).
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <string>
#endif

namespace testsupport {

class ItalianRegionalSettings {
public:
    // Before the application object exists, so that nothing has read the settings yet.
    ItalianRegionalSettings() {
#ifdef Q_OS_WIN
        decimal_ = read(LOCALE_SDECIMAL);
        thousands_ = read(LOCALE_STHOUSAND);
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, L".");
#endif
        qputenv("LC_ALL", "it_IT.UTF-8");
    }
    ~ItalianRegionalSettings() {
#ifdef Q_OS_WIN
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal_.c_str());
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands_.c_str());
#endif
    }
    ItalianRegionalSettings(const ItalianRegionalSettings&) = delete;
    ItalianRegionalSettings& operator=(const ItalianRegionalSettings&) = delete;

private:
#ifdef Q_OS_WIN
    static std::wstring read(LCTYPE type) {
        wchar_t text[16] = {};
        return ::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16) > 0 ? text : L".";
    }
    std::wstring decimal_;
    std::wstring thousands_;
#endif
};

} // namespace testsupport
