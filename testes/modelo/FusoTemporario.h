#pragma once

// Sets the process's time zone for one test and puts the old one back.

#include <cstdlib>
#include <ctime>
#include <string>

class FusoTemporario {
public:
    explicit FusoTemporario(const char* tz)
    {
        const char* antigo = std::getenv("TZ");
        m_havia = antigo != nullptr;
        if (antigo) m_antigo = antigo;
        Trocar(tz);
    }
    ~FusoTemporario() { Trocar(m_havia ? m_antigo.c_str() : nullptr); }
    FusoTemporario(const FusoTemporario&) = delete;
    FusoTemporario& operator=(const FusoTemporario&) = delete;

    static void Trocar(const char* tz)
    {
        if (tz)
            setenv("TZ", tz, 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_havia = false;
    std::string m_antigo;
};
