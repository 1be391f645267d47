#ifndef _Base_DecompressionBudget_HeaderFile
#define _Base_DecompressionBudget_HeaderFile

#include <Base_Macro.hxx>

#include <atomic>
#include <cstdint>
#include <string>

namespace velto {
namespace internal {

//! What the compressed streams of one file may expand to, together: a
//! reader makes one per file and takes from it before it inflates, so that
//! a few kilobytes cannot claim gigabytes however the bytes are split into
//! streams. The budget is Ratio times the file's size, at least Floor
//! bytes; the integer setting SettingId ("VELTO_DECOMPRESSION_LIMIT_MB", in
//! MiB) replaces it for the rare honest file that expands further.
//! Several threads may take from one budget.
class VELTO_EXPORT Base_DecompressionBudget
{
public:
    static constexpr uint64_t Ratio = 100;
    static constexpr uint64_t Floor = uint64_t (256) << 20;

    //! The identifier of the setting in Base_Settings.
    static constexpr int SettingId = 5090;

    //! The budget of a file of theFileSize bytes.
    explicit Base_DecompressionBudget (uint64_t theFileSize);

    //! The budget of a file of theFileSize bytes without the setting, for
    //! callers that keep their own.
    static uint64_t DefaultLimit (uint64_t theFileSize);

    uint64_t Limit() const { return myLimit; }
    uint64_t Used() const { return myUsed.load (std::memory_order_relaxed); }

    //! What is left; a stream may inflate at most this much more.
    uint64_t Left() const;

    //! Takes theSize bytes that theStream inflated (or declares it will).
    //! False, with nothing taken, when the budget cannot hold them; then
    //! Refusal() says why.
    bool Take (uint64_t theSize);

    //! Gives back bytes taken for a stream that turned out smaller.
    void GiveBack (uint64_t theSize);

    //! The message for a stream refused: the stream, what it wanted, what
    //! the others took, the budget and how to raise it.
    std::string Refusal (const std::string& theStream, uint64_t theWanted) const;

private:
    uint64_t              myLimit;
    uint64_t              myFileSize;
    std::atomic<uint64_t> myUsed;
};

} // namespace internal
} // namespace velto

#endif
