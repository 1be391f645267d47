/*
 * Turns part names into distinct file paths in one folder and writes single parts to given paths.
 * GetFileName cleans a name, counts its uses in myCounts and checks each candidate against
 * myGiven; both last as long as the helper, so parts sharing a folder need the same helper.
 * SavePart does not touch this state.
 */
#include <STEPModelG_PartSaverHelper.hxx>

#include <STEPG_Helper.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <STEPBase_Model.hxx>
#include <STEPWM_Formatter.hxx>

namespace velto {
namespace internal {

namespace {

//! Long enough for any part name, short enough for every file system with
//! the counter and the extension added.
const size_t STEPModelG_PartSaverHelper_MaxLength = 120;

// Copies the UTF-16 units one by one into a string type that std::hash supports, as the keys of
// myCounts and myGiven need.
std::u16string STEPModelG_PartSaverHelper_Key (const Base_UTF16String& theText)
{
    const Base_UTF16String::StringType& aText = theText.String();
    return std::u16string (aText.begin(), aText.end());
}

} // namespace

STEPModelG_PartSaverHelper::STEPModelG_PartSaverHelper (const Base_UTF16String& theDirectory) : myDirectory (theDirectory)
{}

Base_UTF16String STEPModelG_PartSaverHelper::PlainName (const Base_UTF16String& theName, const Base_UTF16String& theFallback)
{
    Base_UTF16String::StringType aName = theName.String();
    for (unsigned short& aChar : aName) {
        // Replaced one for one, so "a/b" becomes "a_b" and then shares its count with a part
        // really named "a_b".
        if (aChar == '/' || aChar == '\\' || aChar < 0x20 || aChar == 0x7F) {
            aChar = '_';
        }
    }
    // The limit counts UTF-16 units, not characters. A cut that ends on a high surrogate leaves
    // 119 units.
    if (aName.size() > STEPModelG_PartSaverHelper_MaxLength) {
        aName.resize (STEPModelG_PartSaverHelper_MaxLength);
        // Half of a surrogate pair is no character.
        if (aName.back() >= 0xD800 && aName.back() <= 0xDBFF) {
            aName.pop_back();
        }
    }
    static const unsigned short THE_DOT[] = { '.' }, THE_DOTS[] = { '.', '.' };
    if (aName.empty() || aName == Base_UTF16String::StringType (THE_DOT, THE_DOT + 1)
        || aName == Base_UTF16String::StringType (THE_DOTS, THE_DOTS + 2)) {
        return theFallback;
    }
    return Base_UTF16String (aName);
}

Base_UTF16String STEPModelG_PartSaverHelper::GetFileName (const Base_UTF16String& theName)
{
    const Base_UTF16String aBase = PlainName (theName, Base_UTF16String ("unnamed_part"));
    // A new name starts at 0. For Bolt_2, Bolt, Bolt in that order, the second Bolt reaches 2,
    // finds Bolt_2 taken and gets Bolt_3.
    int&                   aCount = myCounts[STEPModelG_PartSaverHelper_Key (aBase)];
    Base_UTF16String       aName;
    // A part named Bolt_2 met before the second Bolt keeps the counting
    // from handing out its name again.
    do {
        ++aCount;
        aName = aCount >= 2 ? aBase + Base_UTF16String ("_") + Base_UTF16String (std::to_string (aCount).c_str()) : aBase;
    } while (!myGiven.insert (STEPModelG_PartSaverHelper_Key (aName)).second);
    return myDirectory + Base_UTF16String ("/") + aName + Base_UTF16String (".stp");
}

bool STEPModelG_PartSaverHelper::SavePart (const boost::intrusive_ptr<STEPSchema_ProductDefinition>& theProduct,
                                           const Base_UTF16String&                                   thePath,
                                           const std::shared_ptr<STEPModelG_StructuredModel>&        theModel) const
{
    const std::shared_ptr<STEPBase_Model> aFileModel = STEPG_Helper::CreateFileModelFromPart (theProduct, theModel);
    if (!aFileModel || aFileModel->Size() == 0) {
        return false;
    }
    STEPWM_Formatter().Format (*aFileModel, thePath);
    return true;
}

} // namespace internal
} // namespace velto
