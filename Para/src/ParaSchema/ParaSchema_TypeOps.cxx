/*
 * Interprets the constant tables of a node type, so that one set of loops serves all types.
 * Reading goes through FillDriver and the strict FindLayout, writing through Paste and the lenient
 * WriterLayout. SchemaFields asks MatchBaseSchema first and lists differences only where that is
 * false. Resolve, Clear and Copy run the function pointers of the member table on a node. No state
 * is kept here: results go to the driver, buffer, list or node passed in.
 */
#include <ParaSchema_TypeOps.hxx>

#include <ParaBase_DataFormatter.hxx>

#include <cstring>

namespace velto {
namespace internal {

// A version inside the window can still fall into a gap between layouts and give null. With
// layouts 10-20 and 30-40 in a window of 10-40, version 25 has none.
const ParaSchema_TypeTable::Layout* ParaSchema_TypeOps::FindLayout (const ParaSchema_TypeTable& theTable, int theVersion)
{
    if (theVersion < theTable.WindowLo || theVersion > theTable.WindowHi) {
        return nullptr;
    }
    for (int i = 0; i < theTable.NbLayouts; ++i) {
        const ParaSchema_TypeTable::Layout& aLayout = theTable.Layouts[i];
        if (theVersion >= aLayout.Lo && theVersion <= aLayout.Hi) {
            return &aLayout;
        }
    }
    return nullptr;
}

// Needs at least one layout, and layouts in ascending order, since the first whose Hi is not below
// the version wins. With ranges 10-20 and 30-40, version 25 gets the second, 5 the first and 50
// the last.
const ParaSchema_TypeTable::Layout& ParaSchema_TypeOps::WriterLayout (const ParaSchema_TypeTable& theTable, int theVersion)
{
    if (theVersion < theTable.Layouts[0].Lo) {
        return theTable.Layouts[0];
    }
    for (int i = 0; i < theTable.NbLayouts; ++i) {
        const ParaSchema_TypeTable::Layout& aLayout = theTable.Layouts[i];
        if (theVersion <= aLayout.Hi) {
            return aLayout;
        }
    }
    return theTable.Layouts[theTable.NbLayouts - 1];
}

// Only Hi is compared, so the codes must be in ascending order and there must be at least one.
// With Hi values 10 and 20, version 11 takes the second value, and so does 25 through the
// fallback.
int ParaSchema_TypeOps::TypeId (const ParaSchema_TypeTable& theTable, int theVersion)
{
    for (int i = 0; i < theTable.NbCodes; ++i) {
        if (theVersion <= theTable.Codes[i].Hi) {
            return theTable.Codes[i].Value;
        }
    }
    return theTable.Codes[theTable.NbCodes - 1].Value;
}

bool ParaSchema_TypeOps::FillDriver (const ParaSchema_TypeTable& theTable, int theVersion, bool theWithFields,
                                     ParaBase_RMDriver& theDriver)
{
    // The lookup comes before any change to the driver, so a false result leaves it as it was.
    const ParaSchema_TypeTable::Layout* aLayout = FindLayout (theTable, theVersion);
    if (!aLayout) {
        return false;
    }
    for (int i = 0; i < aLayout->NbFields; ++i) {
        // Fields holds indices into the shared Variants array, which lets several layouts reuse
        // one variant. Readers are added in this order, which is the order of the fields in the
        // record.
        const ParaSchema_TypeTable::Variant& aVariant = theTable.Variants[aLayout->Fields[i]];
        ParaBase_FieldReader                 aReader;
        aReader.Read   = aVariant.Read;
        aReader.Letter = aVariant.Letter;
        aReader.Count  = aVariant.Count;
        theDriver.AddFieldReader (aReader);
        if (theWithFields) {
            theDriver.AddField (ParaBase_SchemaField (aVariant.Name, aVariant.PointerClass, aVariant.Count,
                                                      aVariant.Letter, true));
        }
    }
    theDriver.SetVariableLength (aLayout->IsVariableLength);
    return true;
}

void ParaSchema_TypeOps::Paste (const ParaSchema_TypeTable& theTable, const ParaBase_Entity& theNode,
                                const ParaBase::DataFormatter& theFormatter, Base_StreamBuffer& theBuffer, int theVersion)
{
    const ParaSchema_TypeTable::Layout& aLayout = WriterLayout (theTable, theVersion);
    if (aLayout.IsVariableLength) {
        // The count goes ahead of the tag, and a variable-length layout writes it even without an
        // ElementCount function, as 0, so that the record keeps its shape.
        theFormatter.FormatInt32 (theTable.ElementCount ? theTable.ElementCount (theNode) : 0, theBuffer);
    }
    theFormatter.FormatPositiveInt (theNode.Tag(), theBuffer);
    for (int i = 0; i < aLayout.NbFields; ++i) {
        theTable.Variants[aLayout.Fields[i]].Write (theNode, theFormatter, theBuffer, theVersion);
    }
}

bool ParaSchema_TypeOps::MatchBaseSchema (const ParaSchema_TypeTable& theTable, int theVersion)
{
    for (int i = 0; i < theTable.NbMatches; ++i) {
        if (theVersion >= theTable.Matches[i].Lo && theVersion <= theTable.Matches[i].Hi) {
            return theTable.Matches[i].Value != 0;
        }
    }
    // A version that no range covers counts as matching, so SchemaFields adds nothing for it.
    return true;
}

void ParaSchema_TypeOps::SchemaFields (const ParaSchema_TypeTable& theTable, int theVersion,
                                       ParaBase_SchemaFieldDiffList& theDiffs)
{
    if (MatchBaseSchema (theTable, theVersion)) {
        return;
    }
    for (int i = 0; i < theTable.NbStepRanges; ++i) {
        const ParaSchema_TypeTable::StepRange& aRange = theTable.StepRanges[i];
        if (theVersion < aRange.Lo || theVersion > aRange.Hi) {
            continue;
        }
        for (int k = 0; k < aRange.NbSteps; ++k) {
            const ParaSchema_TypeTable::Step& aStep = aRange.Steps[k];
            ParaBase_SchemaFieldDiff          aDiff;
            aDiff.Kind = aStep.Kind;
            if (aStep.Kind == 'I' || aStep.Kind == 'A') {
                static const char* const THE_LETTERS = "bcdfhilnptuvw";
                const char*              aLetter     = std::strchr (THE_LETTERS, aStep.Letter);
                aDiff.Name                           = aStep.Name;
                aDiff.NameLength                     = std::strlen (aStep.Name);
                aDiff.PointerClass                   = aStep.PointerClass;
                aDiff.Count                          = aStep.Count;
                // Type points into the static letter string, not at a string of one letter, so
                // TypeLength has to bound it: 'd' gives a pointer to "dfhilnptuvw" with length 1.
                aDiff.Type                           = aLetter ? aLetter : "";
                aDiff.TypeLength                     = aLetter ? 1 : 0;
                aDiff.Flag                           = true;
            }
            theDiffs.push_back (aDiff);
        }
        return;
    }
}

bool ParaSchema_TypeOps::Resolve (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode,
                                  const ParaBase_Model& theModel)
{
    bool isOk = true;
    for (int i = 0; i < theTable.NbMembers; ++i) {
        if (theTable.Members[i].Resolve) {
            // Calling before testing isOk lets every reference member be tried even after one has
            // failed.
            isOk = theTable.Members[i].Resolve (theNode, theModel) && isOk;
        }
    }
    return isOk;
}

void ParaSchema_TypeOps::Clear (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode)
{
    for (int i = 0; i < theTable.NbMembers; ++i) {
        if (theTable.Members[i].Clear) {
            theTable.Members[i].Clear (theNode);
        }
    }
}

void ParaSchema_TypeOps::Copy (const ParaSchema_TypeTable& theTable, ParaBase_Entity& theNode,
                               const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    for (int i = 0; i < theTable.NbMembers; ++i) {
        // Unlike Resolve and Clear, Copy is called without a null test, so each member entry must
        // supply it, plain values included.
        theTable.Members[i].Copy (theNode, theSource, theMap, theList);
    }
}

} // namespace internal
} // namespace velto
