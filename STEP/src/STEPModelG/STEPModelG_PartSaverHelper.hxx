#ifndef _STEPModelG_PartSaverHelper_HeaderFile
#define _STEPModelG_PartSaverHelper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

class STEPModelG_StructuredModel;
class STEPSchema_ProductDefinition;

//! Chooses the file of each part written apart, and writes it.
class VELTO_EXPORT STEPModelG_PartSaverHelper
{
public:
    explicit STEPModelG_PartSaverHelper (const Base_UTF16String& theDirectory);

    //! The path of the file for a part of that name: the name made a plain
    //! file name (PlainName), then Bolt, Bolt_2, Bolt_3 for parts of one name,
    //! counting on past any name handed out before.
    Base_UTF16String GetFileName (const Base_UTF16String& theName);

    //! Writes the part's shape representations as a file of their own; false
    //! when the part has none (no file is written).
    bool SavePart (const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct,
                   const Base_UTF16String&                                   thePath,
                   const std::shared_ptr<STEPModelG_StructuredModel>&        theModel) const;

    //! Text from a file as a name that stays in its folder: separators and
    //! control characters become "_", the length is bounded, and an empty
    //! name, "." or ".." becomes theFallback.
    static Base_UTF16String PlainName (const Base_UTF16String& theName, const Base_UTF16String& theFallback);

private:
    Base_UTF16String                                  myDirectory;
    std::unordered_map<std::u16string, int>           myCounts;
    std::unordered_set<std::u16string>                myGiven;
};

} // namespace internal
} // namespace velto

#endif
