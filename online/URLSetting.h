#pragma once
// Addresses kept for the development set-up; no flow reads them.

#include <string>

struct URLSetting {
    static std::string START_UP_URL();  // the "START_UP_URL" setting
    static inline std::string SERVER_RESOURCE_URL;
    static inline std::string APP_DOWNLOAD_URL;
    static inline std::string LOGIN_URL;
    static inline std::string REPORT_ERROR_URL;
    static inline std::string SERVER_LIST_URL;
    static inline std::string NOTICE_URL;
};
