#ifndef _P21RM_MalformedParameters_HeaderFile
#define _P21RM_MalformedParameters_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velto {
namespace internal {

//! The records whose parameters did not read as their attributes' kind (a
//! text where a number stands, say): the value readers note them on the
//! thread that fills a record, the parser hands each such record over, and
//! once every record is filled they are told by number in increasing order,
//! the first few and then how many in all, so that the records are filled
//! in parallel and the same ones are told in every run.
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

    //! Notes the record theNumber; any thread.
    void Tell (uint64_t theNumber);

    //! How many records were noted.
    size_t Count() const;

    //! Tells the first THE_TOLD records by number, and how many there were
    //! when more.
    void Summarize();

private:
    mutable std::mutex    myMutex;
    std::vector<uint64_t> myNumbers;
};

} // namespace internal
} // namespace velto

#endif
