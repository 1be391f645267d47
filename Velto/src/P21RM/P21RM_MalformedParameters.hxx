#ifndef _P21RM_MalformedParameters_HeaderFile
#define _P21RM_MalformedParameters_HeaderFile

#include <Base_Macro.hxx>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

//! The records whose parameters did not read as their attributes' kind (a
//! text where a number stands, say): the value readers note them on the
//! thread that fills a record, the parser tells them once per record,
//! the first few by number and then how many in all.
class VELTO_EXPORT P21RM_MalformedParameters
{
public:
    //! Records told by number; the others are counted.
    static constexpr size_t THE_TOLD = 20;

    //! Notes, for the record being filled on this thread, a parameter
    //! passed over.
    static void Note();

    //! Whether the record filled on this thread since the last call had a
    //! parameter passed over; clears it.
    static bool Take();

    //! Tells the record theNumber (logged while fewer than THE_TOLD were).
    void Tell (uint64_t theNumber);

    //! How many records were told or counted.
    size_t Count() const { return myCount.load(); }

    //! The closing summary, when more records had such parameters than were
    //! told by number.
    void Summarize() const;

private:
    std::atomic<size_t> myCount { 0 };
};

} // namespace internal
} // namespace velto

#endif
