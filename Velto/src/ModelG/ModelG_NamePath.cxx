/*
 * Keeps a walk's path as one growing string plus a stack of end offsets, so leaving a level only
 * cuts the string back to an older length. The caller pairs each Push with a Pop; Tail reads that
 * state without changing it, while Joined uses none of it.
 */
#include <ModelG_NamePath.hxx>

#include <Base_UTF16String.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void ModelG_NamePath::Push (const Base_UTF16String& theName)
{
    if (!theName.IsEmpty()) {
        const TCollection_ExtendedString aText = theName.ToExtendedString();
        if (!myPath.empty()) {
            myPath += u'/';
        }
        myPath.append (reinterpret_cast<const char16_t*> (aText.ToExtString()), static_cast<size_t> (aText.Length()));
    }
    // An unnamed level repeats the previous end, so each Pop still undoes one Push: "ab", "", "c"
    // give ends 2, 2, 4.
    myEnds.push_back (myPath.size());
}

void ModelG_NamePath::Pop()
{
    if (myEnds.empty()) {
        return;
    }
    myEnds.pop_back();
    myPath.resize (myEnds.empty() ? 0 : myEnds.back());
}

TCollection_ExtendedString ModelG_NamePath::Tail (size_t theMaxLength) const
{
    // A name starts one past the end of the path before it; the outermost
    // name whose start leaves at most theMaxLength characters begins the
    // text, and the innermost name is always kept.
    const size_t aTotal = myPath.size();
    size_t       aStart = 0;
    if (aTotal > theMaxLength) {
        const size_t aWanted = aTotal - theMaxLength;
        // For "ab/cde/fg" (ends 2, 6, 9) and a limit of 5, aWanted is 4 and the first end not
        // below 3 is 6, giving ".../fg". The floor of 1 passes over ends of 0, left by unnamed
        // outer levels.
        auto         anEnd   = std::lower_bound (myEnds.begin(), myEnds.end(), std::max<size_t> (aWanted - 1, 1));
        if (anEnd == myEnds.end() || *anEnd >= aTotal) {
            // The innermost name alone exceeds the limit; the first end equal to the total belongs
            // to it, not to unnamed levels entered after it.
            anEnd  = std::lower_bound (myEnds.begin(), myEnds.end(), aTotal);
            aStart = anEnd == myEnds.begin() ? 0 : *std::prev (anEnd);
        } else {
            aStart = *anEnd;
        }
        aStart = aStart == 0 ? 0 : aStart + 1;
    }
    if (aStart == 0) {
        return TCollection_ExtendedString (myPath.c_str());
    }
    return TCollection_ExtendedString (".../") + TCollection_ExtendedString (myPath.c_str() + aStart);
}

Base_UTF16String ModelG_NamePath::Joined (const Base_UTF16String& theParent, const Base_UTF16String& theName)
{
    if (theParent.IsEmpty() || theName.IsEmpty()) {
        return theParent.IsEmpty() ? theName : theParent;
    }
    return theParent + Base_UTF16String ("/") + theName;
}

} // namespace internal
} // namespace velto
