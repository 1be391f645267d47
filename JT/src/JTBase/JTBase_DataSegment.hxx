#ifndef _JTBase_DataSegment_HeaderFile
#define _JTBase_DataSegment_HeaderFile

#include <JTBase_GUID.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <cstdint>
#include <memory>

namespace velto {
namespace internal {

class JTBase_DataSegmentVisitor;
class JTBase_StreamOwner;

//! A data segment of a JT file: the logical scene graph or a segment of one
//! or a few elements, parsed at once or when first asked for.
class VELTO_EXPORT JTBase_DataSegment : public Standard_Transient
{
public:
    //! Where a segment lies in its file: the file's stream owner (kept
    //! alive by the record), the offset and length from the TOC.
    struct LLData
    {
        std::shared_ptr<JTBase_StreamOwner> Owner;
        uint64_t                            Offset = 0;
        uint32_t                            Length = 0;
    };

    JTBase_DataSegment() {}
    explicit JTBase_DataSegment (const JTBase_GUID& theId) : mySegmentId (theId) {}

    const JTBase_GUID& SegmentId() const { return mySegmentId; }
    void               SetSegmentId (const JTBase_GUID& theId) { mySegmentId = theId; }

    virtual int  TypeId() const = 0;
    virtual bool IsCompressionSupported() const = 0;
    virtual void ClearReferences() = 0;
    virtual bool SupportsLateLoading() const = 0;
    virtual void SaveLateLoadingData (const LLData& theData) = 0;
    virtual const LLData& LateLoadingData() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Accept (JTBase_DataSegmentVisitor& theVisitor) const = 0;

    //! Where the segment was read from, kept after it is loaded, so that an
    //! unchanged segment can be copied to a new file byte for byte; an
    //! empty record for a segment made in memory.
    virtual const LLData& SourceLocation() const;

    //! True once the segment's content was changed after it was read.
    virtual bool IsModified() const { return true; }

    //! Makes sure the content is in memory; false when it could not be read.
    virtual bool Load() const { return true; }

    //! The record of a segment that lies nowhere.
    static const LLData& EmptyLLData();

    DEFINE_STANDARD_RTTIEXT (JTBase_DataSegment, Standard_Transient)

private:
    JTBase_GUID mySegmentId;
};

} // namespace internal
} // namespace velto

#endif
