#ifndef _VRMLV1RM_SFBitMask_HeaderFile
#define _VRMLV1RM_SFBitMask_HeaderFile

#include <Base_String.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A VRML 1.0 bit-mask value ("SIDES", "( SIDES | BOTTOM )"): the flag names
//! in the order read; the node that owns the field gives them meaning.
class VRMLV1RM_SFBitMask
{
public:
    typedef Base_String::StringType   StringType;
    typedef std::vector<StringType>   NameList;

    VRMLV1RM_SFBitMask() {}
    //! A mask of one word, as the defaults ("ALL") are.
    explicit VRMLV1RM_SFBitMask (const char* theName) : myNames (1, StringType (theName)) {}

    const NameList& Names() const { return myNames; }
    NameList&       Names() { return myNames; }

    bool Contains (const char* theName) const
    {
        for (const StringType& aName : myNames) {
            if (aName == theName) {
                return true;
            }
        }
        return false;
    }

private:
    NameList myNames;
};

} // namespace internal
} // namespace velto

#endif
