#include <Base_DecompressionBudget.hxx>

#include <Base_Settings.hxx>

#include <limits>

namespace velto {
namespace internal {

Base_DecompressionBudget::Base_DecompressionBudget (uint64_t theFileSize)
    : myLimit (DefaultLimit (theFileSize)), myFileSize (theFileSize), myUsed (0)
{
    const int aMiB = Base_Settings::Default()->IntValue (static_cast<Base_Settings::Id> (SettingId), 0);
    if (aMiB > 0) {
        myLimit = static_cast<uint64_t> (aMiB) << 20;
    }
}

uint64_t Base_DecompressionBudget::DefaultLimit (uint64_t theFileSize)
{
    const uint64_t aMax = std::numeric_limits<uint64_t>::max();
    const uint64_t aScaled = theFileSize > aMax / Ratio ? aMax : theFileSize * Ratio;
    return aScaled > Floor ? aScaled : Floor;
}

uint64_t Base_DecompressionBudget::Left() const
{
    const uint64_t aUsed = Used();
    return aUsed >= myLimit ? 0 : myLimit - aUsed;
}

bool Base_DecompressionBudget::Take (uint64_t theSize)
{
    uint64_t aUsed = myUsed.load (std::memory_order_relaxed);
    do {
        if (aUsed > myLimit || theSize > myLimit - aUsed) {
            return false;
        }
    } while (!myUsed.compare_exchange_weak (aUsed, aUsed + theSize, std::memory_order_relaxed));
    return true;
}

void Base_DecompressionBudget::GiveBack (uint64_t theSize)
{
    uint64_t aUsed = myUsed.load (std::memory_order_relaxed);
    while (!myUsed.compare_exchange_weak (aUsed, aUsed >= theSize ? aUsed - theSize : 0, std::memory_order_relaxed)) {
    }
}

std::string Base_DecompressionBudget::Refusal (const std::string& theStream, uint64_t theWanted) const
{
    return theStream + " would inflate to more than " + std::to_string (theWanted) + " bytes, where the file of "
         + std::to_string (myFileSize) + " bytes may expand to " + std::to_string (myLimit) + " bytes in all and "
         + std::to_string (Used()) + " are taken; set VELTO_DECOMPRESSION_LIMIT_MB to read such a file";
}

} // namespace internal
} // namespace velto
