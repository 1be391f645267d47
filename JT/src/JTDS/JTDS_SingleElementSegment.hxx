#ifndef _JTDS_SingleElementSegment_HeaderFile
#define _JTDS_SingleElementSegment_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_Element.hxx>

#include <atomic>
#include <mutex>
#include <vector>

namespace velto {
namespace internal {

//! A segment of one element or a short list of elements (meta data, PMI,
//! shape LOD, B-rep and the others), read at once or, from the record of
//! where it lies, when its elements are first asked for. A segment loads
//! under its own lock, once, whatever the number of threads asking.
class VELTO_EXPORT JTDS_SingleElementSegment : public JTBase_DataSegment
{
public:
    enum State
    {
        State_Empty,
        State_OneElement,
        State_ElementList,
        State_LateLoading
    };

    typedef std::vector<opencascade::handle<JTBase_Element> > ElementList;

    JTDS_SingleElementSegment();
    explicit JTDS_SingleElementSegment (const JTBase_GUID& theId);

    //! Empty state, releasing what was held.
    void Init() { Clear(); }
    void Clear();

    //! Empty or late-loading -> one element -> element list.
    void AddElement (const opencascade::handle<JTBase_Element>& theElement);

    //! The element of a one-element segment or the first of a list, loading
    //! the segment first; none when it holds none or could not be read.
    opencascade::handle<JTBase_Element> Element() const;

    //! The list of a list segment (loaded first); empty otherwise.
    const ElementList& Elements() const;

    //! 1 or the list length after loading; 0 when nothing could be loaded.
    int NumberOfElements() const;

    //! Releases the elements of a segment read from a file: it goes back to
    //! its late-loading state and is read again, from where it lies, when
    //! next asked for (and can still be copied to a new file unchanged). A
    //! segment made in memory is emptied. A handle taken before keeps its
    //! element.
    void Discard();

    //! Reads the segment from its record (nothing outside the late-loading
    //! state). False, with a WARNING and the segment left as it was, when
    //! the file or the segment cannot be read.
    bool LateLoad();

    bool Load() const override;

    bool SupportsLateLoading() const override { return true; }
    void SaveLateLoadingData (const LLData& theData) override;

    //! The record while the segment is unloaded; an empty record otherwise.
    const LLData& LateLoadingData() const override;

    bool IsLoaded() const override { return myIsLoaded.load (std::memory_order_acquire); }

    void ClearReferences() override;

    const LLData& SourceLocation() const override { return mySource; }
    bool          IsModified() const override { return myIsModified; }

    //! Tells that an element of the segment was changed in place, so that
    //! the segment is written from its elements rather than copied.
    void SetModified() { myIsModified = true; }

    State CurrentState() const { return myState; }

    DEFINE_STANDARD_RTTIEXT (JTDS_SingleElementSegment, JTBase_DataSegment)

private:
    bool LoadLocked();

private:
    State                               myState;
    opencascade::handle<JTBase_Element> myElement;
    ElementList                         myElements;
    LLData                              myRecord;
    LLData                              mySource;
    bool                                myIsModified;
    bool                                myIsInLoad;
    std::atomic<bool>                   myIsLoaded;
    mutable std::mutex                  myMutex;
};

} // namespace internal
} // namespace velto

#endif
