#pragma once
// File names of the packaged build, and the dotted version comparison.

#include <string>

class BuildUtils {
public:
    static inline const std::string ManifestBundleName = "AssetBundles";
    static inline const std::string ChannelNameFileName = "channel_name.bytes";
    static inline const std::string AppVersionFileName = "app_version.bytes";
    static inline const std::string ResVersionFileName = "res_version.bytes";
    static inline const std::string NoticeVersionFileName = "notice_version.bytes";
    static inline const std::string AssetBundlesSizeFileName = "assetbundls_size.bytes";
    static inline const std::string UpdateNoticeFileName = "update_notice.bytes";

    // True when target's major.minor.patch is newer than source's; false when either has fewer than
    // three parts or a part is not a whole number (that case is logged as an error).
    static bool CheckIsNewVersion(const std::string& source, const std::string& target);
};
