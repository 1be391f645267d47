#ifndef _ModelG_NamePath_HeaderFile
#define _ModelG_NamePath_HeaderFile

#include <Base_Macro.hxx>

#include <TCollection_ExtendedString.hxx>

#include <cstddef>
#include <string>
#include <vector>

namespace velto {

class Base_UTF16String;

namespace internal {

//! The slash-separated names of the elements a walk has entered. The path is
//! one text that each push extends and each pop cuts back, and a level holds
//! only where its part of the text ends: a deep structure of long names costs
//! its depth, not its depth squared, to keep; and its end, bounded in length,
//! is what names an element in messages and outputs.
class VELTO_EXPORT ModelG_NamePath
{
public:
    //! Enters a level; an empty name adds nothing to the text.
    void Push (const Base_UTF16String& theName);

    //! Leaves the innermost level (nothing when none is entered).
    void Pop();

    //! The levels entered.
    size_t Depth() const { return myEnds.size(); }

    //! The length of the whole text.
    size_t Length() const { return myPath.size(); }

    //! The path's end of about theMaxLength characters: the names of the
    //! innermost levels that fit (at least the last named one), after ".../"
    //! when outer names are left out.
    TCollection_ExtendedString Tail (size_t theMaxLength) const;

    //! theName one level below theParent, by the same rule as a push: an
    //! empty name on either side adds no "/" (a root element's path is its
    //! name alone).
    static Base_UTF16String Joined (const Base_UTF16String& theParent, const Base_UTF16String& theName);

private:
    std::u16string      myPath;
    std::vector<size_t> myEnds;
};

} // namespace internal
} // namespace velto

#endif
