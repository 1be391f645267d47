#ifndef _IGESWM_FormatterContext_HeaderFile
#define _IGESWM_FormatterContext_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <atomic>
#include <cstdint>

namespace velto {
namespace internal {

class IGESWM_Formatter;

//! The bookkeeping of one file being written: the record counts of its
//! sections and the Directory Entry pointers of the entities. Shared by
//! the writers of every entity, from any thread.
class VELTO_EXPORT IGESWM_FormatterContext
{
public:
    //! Warnings given once per file.
    enum Warning
    {
        Warning_NotFinite,
        Warning_LineEnd,
        Warning_Count
    };

public:
    explicit IGESWM_FormatterContext (const IGESWM_Formatter& theFormatter);

    //! The pointer under which theEntity is written (the sequence number of
    //! its first Directory Entry record); 0 for none or an entity that the
    //! model does not hold.
    uint64_t GetRankOfEntity (const IGESSchema_BaseEntity* theEntity) const;

    //! The same for a reference; the pointer is not copied, so that threads
    //! formatting entities that share a popular one do not all count its
    //! references up and down.
    template <typename T>
    uint64_t GetRankOfEntity (const boost::intrusive_ptr<T>& theEntity) const
    {
        return GetRankOfEntity (static_cast<const IGESSchema_BaseEntity*> (theEntity.get()));
    }

    //! True the first time theWarning is asked about.
    bool IsFirst (Warning theWarning) const { return !myWarnings[theWarning].exchange (true); }

    const IGESWM_Formatter& Formatter() const { return myFormatter; }

public:
    uint64_t globalRecords;
    uint64_t directoryRecords;
    uint64_t dataRecords;

private:
    const IGESWM_Formatter&   myFormatter;
    mutable std::atomic<bool> myWarnings[Warning_Count];
};

} // namespace internal
} // namespace velto

#endif
