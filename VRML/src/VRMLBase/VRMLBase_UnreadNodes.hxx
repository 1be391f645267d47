#ifndef _VRMLBase_UnreadNodes_HeaderFile
#define _VRMLBase_UnreadNodes_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <map>
#include <string>

namespace velto {
namespace internal {

//! The nodes of one VRML text that no driver reads and that hold what a
//! user sees (text, lights, cameras, inlined files, ...): counted by type
//! while the text is read, told once per type when it is done, so that
//! they are not lost without a word.
class VELTO_EXPORT VRMLBase_UnreadNodes
{
public:
    //! Counts a node of theType when theType is one of theKinds (a list
    //! ending with a null).
    void Count (const std::string& theType, const char* const* theKinds);

    //! Counts a node of theType when theType is one of theKinds (a list
    //! ending with a null): a node that holds geometry, lost with it.
    void CountLost (const std::string& theType, const char* const* theKinds);

    //! Counts a node of theType, a type the language does not have and no
    //! PROTO of the file declares (a damaged name): it is left out with all
    //! it holds.
    void CountForeign (const std::string& theType);

    //! Counts theNb choices of a Switch node that it does not show: they
    //! are left out of the model.
    void CountHiddenChoices (size_t theNb) { myHiddenChoices += theNb; }

    //! Counts a node of theType: geometry lost.
    void CountLost (const std::string& theType) { ++myLost[theType]; }

    //! Counts an Inline whose file (theUrl, the first it names) is not found.
    void CountMissingInline (const std::string& theUrl)
    {
        if (myNbMissingInlines++ == 0) {
            myFirstMissingInline = Printable (theUrl, 200);
        }
    }

    //! Counts an IndexedLineSet whose colours (a Color node) are not read.
    void CountLineSetColours() { ++myLineSetColours; }

    //! Counts an instance of the external prototype theName, whose body
    //! lies at theUrl in a file that is not fetched: passed over, or, with
    //! theIsReadAsTransform, read as the Transform the reader takes that
    //! name for (EditableTransform).
    void CountExternInstance (const std::string& theName, const std::string& theUrl, bool theIsReadAsTransform = false);

    //! One WARNING per type counted, in the order of the types' names, one
    //! for the hidden choices, one per external prototype with instances;
    //! one ERROR per type of geometry lost and one for the foreign nodes.
    void Tell() const;

    //! At the end of a file: one WARNING on the USE references still
    //! waiting in thePending (a map from a name to the list of places that
    //! wait for it), which no DEF of the file gave: nothing is placed there.
    //! The first named is the least name, the same on every run.
    template <typename Pending>
    static void TellUnknownUses (const Pending& thePending)
    {
        size_t      aNbUses = 0;
        std::string aFirst;
        for (const auto& aWaiting : thePending) {
            if (aNbUses == 0 || std::string (aWaiting.first.c_str()) < aFirst) {
                aFirst = aWaiting.first.c_str();
            }
            aNbUses += aWaiting.second.size();
        }
        TellUnknownUses (aNbUses, aFirst);
    }

    //! The WARNING on theNbUses such references (none: nothing), theFirst
    //! the name of the first.
    static void TellUnknownUses (size_t theNbUses, const std::string& theFirst);

    //! theText in printable ASCII, at most theMax characters of it, other
    //! bytes as \xNN: bytes of another encoding or damage would garble
    //! the log.
    static std::string Printable (const std::string& theText, size_t theMax);

private:
    std::map<std::string, size_t> myCounts;
    std::map<std::string, size_t> myLost;
    //! Instances by external prototype, with its URL: those passed over,
    //! and those read as a Transform.
    std::map<std::string, std::pair<std::string, size_t> > myExtern;
    std::map<std::string, std::pair<std::string, size_t> > myExternRead;
    size_t                        myHiddenChoices = 0;
    size_t                        myLineSetColours = 0;
    size_t                        myNbMissingInlines = 0;
    std::string                   myFirstMissingInline;
    size_t                        myNbForeign     = 0;
    std::string                   myFirstForeign;
};

} // namespace internal
} // namespace velto

#endif
