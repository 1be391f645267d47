#ifndef _JTModelXDEG_PropertyDataAccumulator_HeaderFile
#define _JTModelXDEG_PropertyDataAccumulator_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_PropertyTable.hxx>

#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Gathers the groups that the text properties of one table define: a key
//! that begins with the prefix holds "name=members" (or one text that is
//! both); members of one name found several times are joined with ",".
//! The groups keep the order in which their names were first met.
class VELTO_EXPORT JTModelXDEG_PropertyDataAccumulator : public ModelData_PropertyTable::VoidVisitor
{
public:
    typedef std::vector<std::pair<Base_UTF16String, std::string> > GroupList;

    JTModelXDEG_PropertyDataAccumulator (GroupList& theGroups, const Base_UTF16String& thePrefix) : myGroups (theGroups), myPrefix (thePrefix) {}

    JTModelXDEG_PropertyDataAccumulator (const JTModelXDEG_PropertyDataAccumulator&)            = delete;
    JTModelXDEG_PropertyDataAccumulator& operator= (const JTModelXDEG_PropertyDataAccumulator&) = delete;

    using ModelData_PropertyTable::VoidVisitor::operator();
    void operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue) override;

    //! Removes the keys gathered (pending providers are not fed); true when
    //! every one was there.
    bool RemoveAccumulatedPropertyFromPT (ModelData_PropertyTable& theTable) const;

    const std::vector<Base_UTF16String>& Keys() const { return myKeys; }

private:
    std::vector<Base_UTF16String> myKeys;
    GroupList&                    myGroups;
    const Base_UTF16String&       myPrefix;
};

} // namespace internal
} // namespace velto

#endif
