#pragma once
// The grant of a watched advert, as the advert glue hands it on. The reward rules sit beside the online
// layer, so app/ installs the one implementation at start-up; until then a watched advert grants nothing.

#include <cstdint>
#include <string>

#include "core/Installable.h"

class AdvertGrant : public Installable<AdvertGrant> {
public:
    virtual ~AdvertGrant() = default;

    virtual void watched(bool isFree, const std::string& adExtraInfo, int32_t adType) = 0;
};
