/*
 * Translates between the attribute chain of an ACIS entity and the model's colours, names and
 * properties. The Find methods walk the chain from its head and pick one attribute, the Convert
 * methods read values out of attributes, and the Create methods put a new attribute at the head
 * unless a Find method already meets a fitting one. The chain is the shared state: what a Create
 * method adds is found again by the matching Find method, so repeated calls do not pile up
 * attributes.
 */
#include <ACISAttr_AttributeHelper.hxx>

#include <Base_Logger.hxx>

#include <ACISAttr_Col.hxx>
#include <ACISAttr_Color.hxx>
#include <ACISAttr_GenInteger.hxx>
#include <ACISAttr_GenName.hxx>
#include <ACISAttr_GenReal.hxx>
#include <ACISAttr_GenString.hxx>
#include <ACISAttr_NamedAttrib.hxx>
#include <ACISAttr_NamedString.hxx>
#include <ACISAttr_RGBColor.hxx>
#include <ACISAttr_TrueColor.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISRender_Render.hxx>
#include <ACISRender_RhMaterial.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_PropertyTable.hxx>

#include <TCollection_AsciiString.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Walks an attribute chain, each attribute once: a chain whose next links
//! come back to an attribute already met ends there. Short chains are
//! checked in place; long ones through a set.
template <typename Function>
void ACISAttr_AttributeHelperWalk (const opencascade::handle<ACISBase_Entity>& theEntity, const Function& theFunction)
{
    // No entity means no chain: theFunction is not called, and the Find methods built on this
    // return a null handle.
    if (theEntity.IsNull()) {
        return;
    }
    const int                                  THE_LOCAL = 32;
    // Left uninitialised on purpose of speed alone would be unsound to read: the search below
    // stays within the first aNbLocal entries, which have been filled.
    std::array<const ACISBase_Attrib*, 32>     aLocal;
    int                                        aNbLocal = 0;
    std::unordered_set<const ACISBase_Attrib*> aMet;
    for (const ACISBase_Attrib* anAttrib = theEntity->attribute.get(); anAttrib; anAttrib = anAttrib->next.get()) {
        // Attributes are told apart by address, not by content, so two equal attributes are both
        // visited. The first 32 are found by a linear search, and from the 33rd on each goes into
        // the set; both must be asked, as a loop may lead back to either part.
        if (std::find (aLocal.begin(), aLocal.begin() + aNbLocal, anAttrib) != aLocal.begin() + aNbLocal
            || aMet.count (anAttrib) != 0) {
            return;
        }
        if (aNbLocal < THE_LOCAL) {
            aLocal[aNbLocal++] = anAttrib;
        } else {
            aMet.insert (anAttrib);
        }
        // theFunction returns true to go on and false to stop. The next link is read after it
        // returns, so a function that relinks the attribute changes where the walk goes. The
        // handle keeps its count inside the object, so making one from a plain pointer shares
        // ownership with the existing handles.
        if (!theFunction (opencascade::handle<ACISBase_Attrib> (const_cast<ACISBase_Attrib*> (anAttrib)))) {
            return;
        }
    }
}

//! Puts a new attribute at the head of the entity's chain.
void ACISAttr_AttributeHelperPrepend (const opencascade::handle<ACISBase_Attrib>& theAttribute,
                                      const opencascade::handle<ACISBase_Entity>& theEntity)
{
    // The former head must be taken before the entity's link is replaced below, or the rest of the
    // chain would be lost. The entity is used unchecked: callers rule out null first.
    const opencascade::handle<ACISBase_Attrib> aFormer = theEntity->attribute.Entity();
    theAttribute->Init (aFormer, opencascade::handle<ACISBase_Attrib>(), theEntity);
    if (!aFormer.IsNull()) {
        // The former head has to point back at the new one, so that the chain reads the same in
        // both directions. The key is reset together with the entity, so that no key set for an
        // earlier target stays on the link.
        aFormer->previous.SetEntity (theAttribute);
        aFormer->previous.SetKey (0);
    }
    theEntity->attribute.SetEntity (theAttribute);
    theEntity->attribute.SetKey (0);
}

const ModelData_Color* ACISAttr_AttributeHelperPureColors()
{
    // Built once, on the first call; the language makes concurrent first calls wait for it. The
    // returned pointer stays valid afterwards, but covers eight entries with no check, so the
    // index has to be limited before use, as Color does.
    static const std::array<ModelData_Color, 8> THE_COLORS = [] {
        ACISBase_Helper::NoteTableBuilt();
        // Index 0 to 7: black, red, green, blue, cyan, yellow, magenta, white.
        const float THE_RGB[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 },
                                      { 0, 1, 1 }, { 1, 1, 0 }, { 1, 0, 1 }, { 1, 1, 1 } };
        std::array<ModelData_Color, 8> aColors;
        for (int i = 0; i < 8; ++i) {
            aColors[i].Set (THE_RGB[i][0], THE_RGB[i][1], THE_RGB[i][2], 1.0f);
        }
        return aColors;
    }();
    return THE_COLORS.data();
}

//! UTF-8 text as UTF-16. A NUL inside it would end the text where it
//! stands: the rest is kept, the NUL shown as the replacement character,
//! with a WARNING; NULs at the end are padding and dropped.
Base_UTF16String ACISAttr_AttributeHelperText (const std::string& theText)
{
    // Empty text and text of nothing but NULs both end here as an empty string.
    const size_t anEnd = theText.find_last_not_of ('\0');
    if (anEnd == std::string::npos) {
        return Base_UTF16String();
    }
    // No NUL before the last real character, so reading up to the first NUL drops just the
    // padding. For "AB" and two NULs, anEnd is 1 and the first NUL is at 2.
    if (theText.find ('\0') > anEnd) {
        return Base_UTF16String (theText.c_str());
    }
    VELTO_LOG_WARNING ("An ACIS name holds a NUL character; the text after it is kept, the NUL shown as U+FFFD");
    Base_UTF16String::StringType aText;
    // Splits at each inner NUL; the cut cannot fall inside a character, since UTF-8 uses the zero
    // byte for NUL alone. For A, NUL, B, NUL, anEnd is 2: the first round adds "A" and U+FFFD, the
    // second starts at 2, adds "B" and ends, as its aNul of 3 lies past anEnd.
    for (size_t aStart = 0; aStart <= anEnd;) {
        const size_t aNul = std::min (theText.find ('\0', aStart), anEnd + 1);
        aText += Base_UTF16String (theText.substr (aStart, aNul - aStart)).String();
        if (aNul <= anEnd) {
            aText.push_back (0xFFFD);
        }
        aStart = aNul + 1;
    }
    return Base_UTF16String (aText);
}

// Limits the upper end alone: 1.5 gives 1, while a negative value comes back as it was.
float ACISAttr_AttributeHelperCapped (double theValue)
{
    const float aValue = static_cast<float> (theValue);
    return aValue > 1.0f ? 1.0f : aValue;
}

} // namespace

ModelData_Color ACISAttr_AttributeHelper::Color (int theIndex)
{
    // Indices outside the table go to its nearest end: -3 gives black and 12 gives white.
    return ACISAttr_AttributeHelperPureColors()[theIndex < 0 ? 0 : (theIndex > 7 ? 7 : theIndex)];
}

// The reverse of Color for the eight pure colours, and -1 for any other. Alpha takes no part.
int ACISAttr_AttributeHelper::ColorIndex (const ModelData_Color& theColor)
{
    // Position is the channel mask, with red 1, green 2 and blue 4; the value is the colour index.
    // The two orders differ: yellow is mask 3 but index 5, and blue is mask 4 but index 3.
    static const int THE_INDEX_OF_MASK[8] = { 0, 1, 2, 5, 3, 6, 4, 7 };
    const float      aTolerance           = 0.0001f;
    int              aMask                = 0;
    for (int i = 0; i < 3; ++i) {
        const float aValue = theColor.Value (i);
        if (std::fabs (aValue - 1.0f) <= aTolerance) {
            // The negated test also sends NaN to -1, since a comparison with NaN is false.
            aMask |= 1 << i;
        } else if (!(std::fabs (aValue) <= aTolerance)) {
            return -1;
        }
    }
    return THE_INDEX_OF_MASK[aMask];
}

// On false theColor keeps the value it came with, so a caller can preset a default.
bool ACISAttr_AttributeHelper::ConvertColorAttribute (const opencascade::handle<ACISBase_Attrib>& theAttribute,
                                                      ModelData_Color&                           theColor)
{
    if (theAttribute.IsNull()) {
        return false;
    }
    if (const ACISAttr_Col* aCol = dynamic_cast<const ACISAttr_Col*> (theAttribute.get())) {
        theColor = Color (aCol->colourIndex);
        return true;
    }
    if (const ACISAttr_RGBColor* anRGB = dynamic_cast<const ACISAttr_RGBColor*> (theAttribute.get())) {
        theColor.Set (ACISAttr_AttributeHelperCapped (anRGB->red), ACISAttr_AttributeHelperCapped (anRGB->green),
                      ACISAttr_AttributeHelperCapped (anRGB->blue), 1.0f);
        return true;
    }
    if (const ACISRender_Render* aRender = dynamic_cast<const ACISRender_Render*> (theAttribute.get())) {
        // A render attribute has no colour of its own: without a material there is nothing to
        // convert.
        const ACISRender_RhMaterial* aMaterial = aRender->material.get();
        if (!aMaterial) {
            return false;
        }
        theColor.Set (ACISAttr_AttributeHelperCapped (aMaterial->red), ACISAttr_AttributeHelperCapped (aMaterial->green),
                      ACISAttr_AttributeHelperCapped (aMaterial->blue), 1.0f);
        return true;
    }
    if (const ACISAttr_Color* anIndexed = dynamic_cast<const ACISAttr_Color*> (theAttribute.get())) {
        theColor = anIndexed->RGB();
        return true;
    }
    if (const ACISAttr_TrueColor* aTrue = dynamic_cast<const ACISAttr_TrueColor*> (theAttribute.get())) {
        // Eight bits per channel, red highest; the masks drop the bits above 23. 0xFF8000 gives
        // red 1, green 128 / 255, about 0.502, and blue 0.
        const unsigned int aPacked = static_cast<unsigned int> (aTrue->packedColour);
        theColor.Set (static_cast<float> ((aPacked >> 16) & 0xFFu) / 255.0f,
                      static_cast<float> ((aPacked >> 8) & 0xFFu) / 255.0f,
                      static_cast<float> (aPacked & 0xFFu) / 255.0f, 1.0f);
        return true;
    }
    return false;
}

// A direct colour outranks a render material wherever the two stand: with a render attribute first
// and an ACISAttr_Col behind it, the latter is returned. The walk therefore stops at a direct
// colour but goes on past a render attribute.
opencascade::handle<ACISBase_Attrib> ACISAttr_AttributeHelper::FindColorAttribute (
    const opencascade::handle<ACISBase_Entity>& theEntity)
{
    opencascade::handle<ACISBase_Attrib> aFound;
    opencascade::handle<ACISBase_Attrib> aRender;
    ACISAttr_AttributeHelperWalk (theEntity, [&] (const opencascade::handle<ACISBase_Attrib>& theAttribute) {
        const Standard_Transient* anObject = theAttribute.get();
        if (dynamic_cast<const ACISAttr_Col*> (anObject) || dynamic_cast<const ACISAttr_RGBColor*> (anObject)) {
            aFound = theAttribute;
            return false;
        }
        if (const ACISRender_Render* aRenderAttribute = dynamic_cast<const ACISRender_Render*> (anObject)) {
            if (!aRenderAttribute->material.IsEmpty()) {
                // Overwritten by later ones, so without a direct colour the last render attribute
                // with a material counts.
                aRender = theAttribute;
            }
            return true;
        }
        if (const ACISAttr_Color* anIndexed = dynamic_cast<const ACISAttr_Color*> (anObject)) {
            // An index outside 0 to 255 does not count as a colour, and the search goes on behind
            // it.
            if (anIndexed->colourIndex >= 0 && anIndexed->colourIndex <= 255) {
                aFound = theAttribute;
                return false;
            }
        }
        return true;
    });
    return aFound.IsNull() ? aRender : aFound;
}

opencascade::handle<ACISBase_Attrib> ACISAttr_AttributeHelper::CreateColorAttribute (
    const ModelData_Color& theColor, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    if (theEntity.IsNull()) {
        return opencascade::handle<ACISBase_Attrib>();
    }
    // An existing colour wins and is returned unchanged, even when it differs from theColor; a
    // caller that needs theColor itself must compare.
    const opencascade::handle<ACISBase_Attrib> anExisting = FindColorAttribute (theEntity);
    if (!anExisting.IsNull()) {
        return anExisting;
    }
    opencascade::handle<ACISBase_Attrib> anAttribute;
    const int                           anIndex = ColorIndex (theColor);
    // Pure colours are stored as an index, others as three components: (1, 1, 0) becomes index 5,
    // while (0.5, 0, 0) gives -1 and is stored as RGB. Neither form stores alpha.
    if (anIndex >= 0) {
        const opencascade::handle<ACISAttr_Col> aCol = new ACISAttr_Col();
        aCol->colourIndex                            = anIndex;
        anAttribute                                  = aCol;
    } else {
        const opencascade::handle<ACISAttr_RGBColor> anRGB = new ACISAttr_RGBColor();
        anRGB->red                                         = theColor.R();
        anRGB->green                                       = theColor.G();
        anRGB->blue                                        = theColor.B();
        anAttribute                                        = anRGB;
    }
    ACISAttr_AttributeHelperPrepend (anAttribute, theEntity);
    return anAttribute;
}

opencascade::handle<ACISBase_Attrib> ACISAttr_AttributeHelper::CreateColorAttribute (
    const ModelData_Appearance& theAppearance, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    ModelData_Color aColor (0.0f, 0.0f, 0.0f, 1.0f);
    // A null result means no entity or an appearance without a colour; the chain is then
    // untouched.
    if (theEntity.IsNull() || !theAppearance.ToColor (aColor)) {
        return opencascade::handle<ACISBase_Attrib>();
    }
    return CreateColorAttribute (aColor, theEntity);
}

bool ACISAttr_AttributeHelper::ConvertNameAttribute (const opencascade::handle<ACISBase_Attrib>& theAttribute,
                                                     Base_UTF16String&                          theName)
{
    // Cleared before any test, so that a false result leaves an empty name and not the caller's
    // former one. True may come with an empty name too, when the attribute's text is empty.
    theName.Clear();
    if (theAttribute.IsNull()) {
        return false;
    }
    const Standard_Transient* anObject = theAttribute.get();
    const std::string*        aText    = nullptr;
    // The value is taken whatever the attribute's own name says; telling names from other strings
    // is the task of FindNameAttribute.
    if (const ACISAttr_GenString* aString = dynamic_cast<const ACISAttr_GenString*> (anObject)) {
        aText = &aString->value;
    } else if (anObject->DynamicType() == STANDARD_TYPE (ACISAttr_GenName)) {
        aText = &static_cast<const ACISAttr_GenName*> (anObject)->name;
    } else if (const ACISAttr_NamedString* aNamed = dynamic_cast<const ACISAttr_NamedString*> (anObject)) {
        aText = &aNamed->value;
    } else if (anObject->DynamicType() == STANDARD_TYPE (ACISAttr_NamedAttrib)) {
        aText = &static_cast<const ACISAttr_NamedAttrib*> (anObject)->name;
    } else {
        return false;
    }
    theName = ACISAttr_AttributeHelperText (*aText);
    return true;
}

// The first attribute that qualifies, counted from the head, is the name. String attributes
// qualify by their own name, so those with another one remain ordinary properties.
opencascade::handle<ACISBase_Attrib> ACISAttr_AttributeHelper::FindNameAttribute (
    const opencascade::handle<ACISBase_Entity>& theEntity)
{
    opencascade::handle<ACISBase_Attrib> aFound;
    ACISAttr_AttributeHelperWalk (theEntity, [&] (const opencascade::handle<ACISBase_Attrib>& theAttribute) {
        const Standard_Transient* anObject = theAttribute.get();
        bool                      isName   = false;
        if (const ACISAttr_GenString* aString = dynamic_cast<const ACISAttr_GenString*> (anObject)) {
            isName = aString->name == "ATTRIB_XACIS_NAME" || aString->name == "name";
        } else if (anObject->DynamicType() == STANDARD_TYPE (ACISAttr_GenName)) {
            isName = true;
        } else if (const ACISAttr_NamedString* aNamed = dynamic_cast<const ACISAttr_NamedString*> (anObject)) {
            isName = aNamed->name == "name";
        } else {
            isName = anObject->DynamicType() == STANDARD_TYPE (ACISAttr_NamedAttrib);
        }
        if (isName) {
            aFound = theAttribute;
        }
        // Reversed, because the walk reads false as the order to stop.
        return !isName;
    });
    return aFound;
}

opencascade::handle<ACISBase_Attrib> ACISAttr_AttributeHelper::CreateNameAttribute (
    const TCollection_ExtendedString& theName, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    if (theName.Length() == 0 || theEntity.IsNull()) {
        return opencascade::handle<ACISBase_Attrib>();
    }
    // An entity keeps the name it has, even when theName differs.
    const opencascade::handle<ACISBase_Attrib> anExisting = FindNameAttribute (theEntity);
    if (!anExisting.IsNull()) {
        return anExisting;
    }
    // The name as UTF-8, the string's length counting its bytes. The reader
    // takes the three bytes of U+FFFD for one character: that one becomes
    // "?", as the reader would show it.
    const TCollection_AsciiString anUTF8 (theName);
    std::string                   aValue (anUTF8.ToCString(), static_cast<size_t> (anUTF8.Length()));
    // Each round shortens the text by two bytes and searches on from the "?", which cannot start
    // another match, so the loop ends. "A", U+FFFD, "B" goes from five bytes to "A?B".
    for (size_t aPos = aValue.find ("\xEF\xBF\xBD"); aPos != std::string::npos; aPos = aValue.find ("\xEF\xBF\xBD", aPos)) {
        aValue.replace (aPos, 3, "?");
    }
    const opencascade::handle<ACISAttr_GenString> aString = new ACISAttr_GenString();
    // One of the two names FindNameAttribute accepts for a string attribute, so a later call finds
    // this one and adds no second.
    aString->name                                         = "ATTRIB_XACIS_NAME";
    aString->value                                        = aValue;
    opencascade::handle<ACISBase_Attrib> anAttribute;
    anAttribute = aString;
    ACISAttr_AttributeHelperPrepend (anAttribute, theEntity);
    return anAttribute;
}

// Appends to theTable in chain order without clearing it, and returns true when at least one
// property was added. Attributes other than integer, string and real ones are passed over.
bool ACISAttr_AttributeHelper::ConvertProperties (ModelData_PropertyTable&                    theTable,
                                                  const opencascade::handle<ACISBase_Entity>& theEntity,
                                                  const AttributeList&                        theSkip)
{
    bool isAdded = false;
    ACISAttr_AttributeHelperWalk (theEntity, [&] (const opencascade::handle<ACISBase_Attrib>& theAttribute) {
        // Skips by identity, not by equal content. A name made by CreateNameAttribute is itself a
        // string attribute, so it would appear among the properties unless the caller lists it
        // here.
        if (std::find (theSkip.begin(), theSkip.end(), theAttribute) != theSkip.end()) {
            return true;
        }
        const Standard_Transient* anObject = theAttribute.get();
        if (const ACISAttr_GenInteger* anInteger = dynamic_cast<const ACISAttr_GenInteger*> (anObject)) {
            theTable.Add (ACISAttr_AttributeHelperText (anInteger->name), anInteger->value);
            isAdded = true;
        } else if (const ACISAttr_GenString* aString = dynamic_cast<const ACISAttr_GenString*> (anObject)) {
            theTable.Add (ACISAttr_AttributeHelperText (aString->name), ACISAttr_AttributeHelperText (aString->value));
            isAdded = true;
        } else if (const ACISAttr_GenReal* aReal = dynamic_cast<const ACISAttr_GenReal*> (anObject)) {
            theTable.Add (ACISAttr_AttributeHelperText (aReal->name), aReal->value);
            isAdded = true;
        }
        return true;
    });
    return isAdded;
}

// Either handle may be null, as the Find methods return for no match, and is then left out; with
// both null nothing is skipped.
bool ACISAttr_AttributeHelper::ConvertProperties (ModelData_PropertyTable&                    theTable,
                                                  const opencascade::handle<ACISBase_Entity>& theEntity,
                                                  const opencascade::handle<ACISBase_Attrib>& theFirst,
                                                  const opencascade::handle<ACISBase_Attrib>& theSecond)
{
    AttributeList aSkip;
    if (!theFirst.IsNull()) {
        aSkip.push_back (theFirst);
    }
    if (!theSecond.IsNull()) {
        aSkip.push_back (theSecond);
    }
    return ConvertProperties (theTable, theEntity, aSkip);
}

} // namespace internal
} // namespace velto
