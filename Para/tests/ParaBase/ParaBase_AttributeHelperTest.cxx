/*
 * Tests how attributes are found on nodes, converted to colours, opacities, names and properties,
 * created, removed and linked by definition. Small builders make definitions, value nodes and
 * attributes by hand and chain them to an owner, so that the reading tests do not depend on the
 * writing code. The creating and connecting tests let the helper do the linking and then check the
 * links node by node. Most tests end by clearing the references of their nodes, since these point
 * at one another.
 */
#include <ParaTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <initializer_list>
#include <vector>

using namespace velto;
using namespace velto::internal;

namespace {

typedef ParaBase_AttributeHelper               AttributeHelperTest_Helper;
typedef ParaBase_AttributeHelper::AttributeHandle AttributeHelperTest_Attr;

// Without an identifier the reference stays empty, which gives the properties test a definition
// that has no name to offer.
opencascade::handle<ATTRIB_DEF> AttributeHelperTest_Def (int theTypeId, const char* theIdentifier = nullptr)
{
    opencascade::handle<ATTRIB_DEF> aDef = new ATTRIB_DEF();
    aDef->type_id                        = theTypeId;
    if (theIdentifier) {
        opencascade::handle<ATT_DEF_ID> anId = new ATT_DEF_ID();
        anId->string                         = theIdentifier;
        aDef->identifier.SetEntity (anId);
    }
    return aDef;
}

opencascade::handle<REAL_VALUES> AttributeHelperTest_Reals (std::initializer_list<double> theValues)
{
    opencascade::handle<REAL_VALUES> aNode = new REAL_VALUES();
    aNode->values.assign (theValues.begin(), theValues.end());
    return aNode;
}

opencascade::handle<INT_VALUES> AttributeHelperTest_Ints (std::initializer_list<int> theValues)
{
    opencascade::handle<INT_VALUES> aNode = new INT_VALUES();
    aNode->values.assign (theValues.begin(), theValues.end());
    return aNode;
}

// The text ends at its first NUL, as a C string does; a test that needs a NUL inside the value
// assigns the bytes itself afterwards.
opencascade::handle<CHAR_VALUES> AttributeHelperTest_Text (const char* theText)
{
    opencascade::handle<CHAR_VALUES> aNode = new CHAR_VALUES();
    aNode->values                          = theText;
    return aNode;
}

//! An attribute of the definition holding the fields; empty handles stay
//! empty entries.
AttributeHelperTest_Attr AttributeHelperTest_Make (const opencascade::handle<ATTRIB_DEF>&                         theDef,
                                                   std::initializer_list<opencascade::handle<ParaBase_Entity> > theFields)
{
    // Only the definition and the fields are filled. Owner, next and previous stay empty until a
    // test or the helper links the attribute.
    AttributeHelperTest_Attr anAttribute = new ATTRIBUTE();
    anAttribute->definition.SetEntity (theDef);
    for (const opencascade::handle<ParaBase_Entity>& aField : theFields) {
        // The entry is added before the handle is looked at, so an empty handle still takes up a
        // position and the fields behind it keep theirs.
        anAttribute->fields.emplace_back();
        if (!aField.IsNull()) {
            anAttribute->fields.back().SetEntity (aField);
        }
    }
    return anAttribute;
}

typedef std::vector<opencascade::handle<ParaBase_Entity> > AttributeHelperTest_Nodes;

//! Nodes of any types as one list.
template <typename... T>
AttributeHelperTest_Nodes AttributeHelperTest_List (const T&... theNodes)
{
    // Each handle is converted explicitly, so that attributes and features can stand in one call
    // and keep their order.
    return AttributeHelperTest_Nodes {opencascade::handle<ParaBase_Entity> (theNodes)...};
}

//! Chains the elements after the owner's attributes_features, in order.
void AttributeHelperTest_Chain (const opencascade::handle<ParaBase_Entity>& theOwner, const AttributeHelperTest_Nodes& theElements)
{
    // Always the reference to fill next: the owner's head first, then the next of the element just
    // placed. The owner must be of a type that has a chain, because the head is used unchecked.
    // Neither previous nor owner is set on the elements.
    ParaBase_EntityRef* aLink = AttributeHelperTest_Helper::ChainHead (*theOwner);
    for (const opencascade::handle<ParaBase_Entity>& anElement : theElements) {
        aLink->SetEntity (anElement);
        // The cast is to a reference, so an element that cannot stand in a chain throws here
        // instead of ending the chain early.
        aLink = &dynamic_cast<SiblingEntity&> (*anElement).next;
    }
}

//! The chain from the owner's attributes_features, in order.
std::vector<ParaBase_Entity*> AttributeHelperTest_Walk (const opencascade::handle<ParaBase_Entity>& theOwner)
{
    std::vector<ParaBase_Entity*> aChain;
    // Nothing here stops a chain that loops, so this is for chains with an end; the looping case
    // is left to the helper's own search.
    for (ParaBase_Entity* anElement = AttributeHelperTest_Helper::ChainHead (*theOwner)->get(); anElement != nullptr;
         anElement = dynamic_cast<SiblingEntity&> (*anElement).next.get()) {
        aChain.push_back (anElement);
    }
    return aChain;
}

} // namespace

// Finding walks the chain from its head and stops at its first non-attribute.
TEST (ParaBase_AttributeHelperTest, Finding)
{
    const opencascade::handle<ATTRIB_DEF> aColourDef = AttributeHelperTest_Def (8001, "SDL/TYSA_COLOUR");
    const opencascade::handle<ATTRIB_DEF> aNameDef   = AttributeHelperTest_Def (8017, "SDL/TYSA_NAME");
    const AttributeHelperTest_Attr        aFirst     = AttributeHelperTest_Make (aColourDef, {AttributeHelperTest_Reals ({1, 0, 0})});
    const AttributeHelperTest_Attr        aName      = AttributeHelperTest_Make (aNameDef, {AttributeHelperTest_Text ("a")});
    // Has the same definition as aFirst but stands last, so the colour search below shows that the
    // attribute nearer the head wins.
    const AttributeHelperTest_Attr        aSecond    = AttributeHelperTest_Make (aColourDef, {AttributeHelperTest_Reals ({0, 1, 0})});
    const opencascade::handle<FACE>       aFace      = new FACE();
    AttributeHelperTest_Chain (aFace, AttributeHelperTest_List (aFirst, aName, aSecond));
    EXPECT_EQ (aFirst, AttributeHelperTest_Helper::FindColorAttribute (aFace));
    EXPECT_EQ (aName, AttributeHelperTest_Helper::FindNameAttribute (aFace));
    // No attribute in the chain has such a definition, so the search has to run to the end of the
    // chain before it gives up.
    EXPECT_TRUE (AttributeHelperTest_Helper::FindTransparencyAttribute (aFace).IsNull());
    // By identifier: same bytes and same length only.
    EXPECT_EQ (aName, AttributeHelperTest_Helper::FindAttribute (aFace, std::string ("SDL/TYSA_NAME")));
    // One byte too short here and one too long on the next line: a comparison that accepts a
    // prefix in either direction would fail one of the two.
    EXPECT_TRUE (AttributeHelperTest_Helper::FindAttribute (aFace, std::string ("SDL/TYSA_NAM")).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::FindAttribute (aFace, std::string ("SDL/TYSA_NAMES")).IsNull());

    // A feature at the head hides the attributes behind it.
    const opencascade::handle<EDGE>    anEdge   = new EDGE();
    const opencascade::handle<FEATURE> aFeature = new FEATURE();
    // Has the definition that the name search looks for, so only the feature in front of it can
    // explain a null result.
    const AttributeHelperTest_Attr     aHidden  = AttributeHelperTest_Make (aNameDef, {AttributeHelperTest_Text ("b")});
    AttributeHelperTest_Chain (anEdge, AttributeHelperTest_List (aFeature, aHidden));
    EXPECT_TRUE (AttributeHelperTest_Helper::FindNameAttribute (anEdge).IsNull());

    // A chain that loops back on itself ends; node types without a chain and
    // empty handles find nothing.
    aSecond->next.SetEntity (aFirst);
    // The ring is now aFirst, aName, aSecond and aFirst again. The search is for a kind that is
    // not in it, because a hit would end the walk before it came round.
    EXPECT_TRUE (AttributeHelperTest_Helper::FindTransparencyAttribute (aFace).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::FindNameAttribute (new CHAR_VALUES()).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::FindNameAttribute (nullptr).IsNull());
    // A node type without a chain answers with a null pointer; one with an empty chain, as on the
    // following lines, answers with the reference that is still to be filled.
    EXPECT_EQ (nullptr, AttributeHelperTest_Helper::ChainHead (*AttributeHelperTest_Text ("c")));
    EXPECT_NE (nullptr, AttributeHelperTest_Helper::ChainHead (*new BODY()));
    EXPECT_NE (nullptr, AttributeHelperTest_Helper::ChainHead (*new ASSEMBLY()));
    EXPECT_NE (nullptr, AttributeHelperTest_Helper::ChainHead (*new INSTANCE()));
    for (const opencascade::handle<ParaBase_Entity>& aNode : {opencascade::handle<ParaBase_Entity> (aFace), opencascade::handle<ParaBase_Entity> (anEdge),
                                                              opencascade::handle<ParaBase_Entity> (aFirst), opencascade::handle<ParaBase_Entity> (aName),
                                                              opencascade::handle<ParaBase_Entity> (aSecond), opencascade::handle<ParaBase_Entity> (aFeature)}) {
        // The ring made above would keep its members alive if they were left to reference counting
        // alone, so the links are cut by hand.
        aNode->ClearReferences();
    }
}

// Colour, translucency and name values: the first field that fits decides.
TEST (ParaBase_AttributeHelperTest, Converting)
{
    // Serves colours, translucencies and names alike in this test: the conversions go by the
    // fields and do not ask for a matching definition.
    const opencascade::handle<ATTRIB_DEF> aDef = AttributeHelperTest_Def (8001);
    struct ColourCase
    {
        const char*                                        Name;
        std::vector<opencascade::handle<ParaBase_Entity> > Fields;
        bool                                               IsFound;
        // Read only when IsFound is true; the other cases compare with the starting colour
        // instead.
        float                                              R, G, B;
    };
    // A field counts only if it holds exactly three reals; others are passed over, whatever their
    // type. The second case shows how values are brought into range: -0.5 becomes 0.5 by dropping
    // the sign, 2.0 is cut to 1.0 and 0.25 stays.
    const std::vector<ColourCase> aColours = {
        {"plain", {AttributeHelperTest_Reals ({0.8, 0.2, 0.1})}, true, 0.8f, 0.2f, 0.1f},
        {"negative and large values", {AttributeHelperTest_Reals ({-0.5, 2.0, 0.25})}, true, 0.5f, 1.0f, 0.25f},
        {"four reals before three", {AttributeHelperTest_Reals ({0.1, 0.1, 0.1, 0.1}), AttributeHelperTest_Reals ({0.3, 0.4, 0.5})}, true, 0.3f, 0.4f, 0.5f},
        {"empty entry and text first", {nullptr, AttributeHelperTest_Text ("x"), AttributeHelperTest_Reals ({0, 0, 1})}, true, 0.f, 0.f, 1.f},
        {"three integers", {AttributeHelperTest_Ints ({1, 1, 1})}, false, 0.f, 0.f, 0.f},
        {"two reals", {AttributeHelperTest_Reals ({1, 1})}, false, 0.f, 0.f, 0.f},
    };
    for (const ColourCase& aCase : aColours) {
        // Built here and not by AttributeHelperTest_Make, which takes an initializer list and
        // cannot be given the vector of the case.
        AttributeHelperTest_Attr anAttribute = new ATTRIBUTE();
        anAttribute->definition.SetEntity (aDef);
        for (const opencascade::handle<ParaBase_Entity>& aField : aCase.Fields) {
            anAttribute->fields.emplace_back();
            anAttribute->fields.back().SetEntity (aField);
        }
        // The start value differs from each expected colour, alpha included. A success must
        // therefore write all four channels, with alpha going from 0.3 to 1.0, and a failure must
        // leave all four alone.
        ModelData_Color aColour (0.7f, 0.7f, 0.7f, 0.3f);
        EXPECT_EQ (aCase.IsFound, AttributeHelperTest_Helper::ConvertColorAttribute (anAttribute, aColour)) << aCase.Name;
        if (aCase.IsFound) {
            // Comparing whole vectors prints all channels on a mismatch. The extra parentheses
            // keep the commas inside the braces from splitting the macro's arguments.
            EXPECT_EQ ((std::vector<float> {aCase.R, aCase.G, aCase.B, 1.0f}),
                       (std::vector<float> {aColour.R(), aColour.G(), aColour.B(), aColour.A()}))
                << aCase.Name;
        } else {
            EXPECT_EQ ((std::vector<float> {0.7f, 0.7f, 0.7f, 0.3f}),
                       (std::vector<float> {aColour.R(), aColour.G(), aColour.B(), aColour.A()}))
                << aCase.Name;
        }
    }
    ModelData_Color aColour;
    EXPECT_FALSE (AttributeHelperTest_Helper::ConvertColorAttribute (nullptr, aColour));

    // Translucency: one real, read as 1 - value.
    double anOpacity = -1.0;
    // The field with two reals is passed over and the single 0.25 is used: 1 - 0.25 = 0.75, which
    // binary floating point holds exactly, so plain equality will do.
    EXPECT_TRUE (AttributeHelperTest_Helper::ConvertTransparencyAttribute (
        AttributeHelperTest_Make (aDef, {AttributeHelperTest_Reals ({0.1, 0.2}), AttributeHelperTest_Reals ({0.25})}), anOpacity));
    EXPECT_EQ (0.75, anOpacity);
    // Set back to a value the call above did not give, so that the check after the next call shows
    // that a failure does not write the output.
    anOpacity = -1.0;
    EXPECT_FALSE (AttributeHelperTest_Helper::ConvertTransparencyAttribute (
        AttributeHelperTest_Make (aDef, {AttributeHelperTest_Reals ({0.1, 0.2})}), anOpacity));
    EXPECT_EQ (-1.0, anOpacity);

    // Names: the first text that is not empty; the output is emptied first.
    opencascade::handle<TCollection_HAsciiString> aName = new TCollection_HAsciiString ("old");
    // The empty text and the empty entry are both passed over. The handle comes in holding "old",
    // which must not survive.
    EXPECT_TRUE (AttributeHelperTest_Helper::ConvertNameAttribute (
        AttributeHelperTest_Make (aDef, {AttributeHelperTest_Text (""), nullptr, AttributeHelperTest_Text ("Box")}), aName));
    ASSERT_FALSE (aName.IsNull());
    EXPECT_STREQ ("Box", aName->ToCString());
    // The handle still holds "Box" from the call before, so the null check after this shows that
    // the output is emptied even when no name is found.
    EXPECT_FALSE (AttributeHelperTest_Helper::ConvertNameAttribute (AttributeHelperTest_Make (aDef, {AttributeHelperTest_Text ("")}), aName));
    EXPECT_TRUE (aName.IsNull());
    EXPECT_FALSE (AttributeHelperTest_Helper::ConvertNameAttribute (nullptr, aName));
    // A NUL inside a name does not cut it: the text after it is kept, with
    // a WARNING; NULs at its end are padding.
    struct NulCase
    {
        // A std::string with an explicit length, because the stored bytes go on after a NUL.
        std::string Stored;
        const char* Read;
        size_t      Warnings;
    };
    // The lengths count the NULs: 4 + 1 + 2 = 7 bytes for the first and 3 + 2 = 5 for the second.
    // In the first the NUL is dropped and the parts are joined, with one warning; in the second
    // only the padding goes, with none.
    for (const NulCase& aCase : { NulCase { std::string ("Bolt\0M8", 7), "BoltM8", 1 }, NulCase { std::string ("Nut\0\0", 5), "Nut", 0 } }) {
        // Made anew for each case, so the count below does not take in a warning from the case
        // before.
        VeltoTest::LogCapture                  aLog;
        const opencascade::handle<ParaBase_Entity> aText = AttributeHelperTest_Text ("");
        opencascade::handle<CHAR_VALUES>::DownCast (aText)->values.assign (aCase.Stored.data(), aCase.Stored.size());
        // Asserted and not merely expected, because the next line reads through the handle.
        ASSERT_TRUE (AttributeHelperTest_Helper::ConvertNameAttribute (AttributeHelperTest_Make (aDef, {aText}), aName));
        EXPECT_STREQ (aCase.Read, aName->ToCString());
        EXPECT_EQ (aCase.Warnings, aLog.Count ("holds a NUL character; the text after it is kept")) << aLog.All();
    }
}

// User attributes become properties named after their definition.
TEST (ParaBase_AttributeHelperTest, Properties)
{
    opencascade::handle<UNICODE_VALUES> aUnicode = new UNICODE_VALUES();
    // The 0 ends the text, so only the first two units are to be read and 0x42 behind it must not
    // appear.
    aUnicode->values.assign ({0x41, 0x3b1, 0, 0x42});
    // Without a 0, every unit is text.
    opencascade::handle<UNICODE_VALUES> anUnended = new UNICODE_VALUES();
    anUnended->values.assign ({0x61, 0x62, 0x63});
    // Holds a single integer and would make a property like "one int" does; it is missing from the
    // result only because it is passed as the attribute to skip.
    const AttributeHelperTest_Attr aSkipped =
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "skipped"), {AttributeHelperTest_Ints ({5})});
    // Of these twelve, six become properties. The first field that is not empty decides: "one
    // real" passes over its empty entry and takes 2.5, not the integer behind it, and "reals
    // first" gives nothing because two reals come before its single integer. "two ints" fails for
    // the same lack of a single value. An empty text still counts as a value. The unnamed
    // definition, the name attribute and the attribute without fields give nothing.
    const std::vector<AttributeHelperTest_Attr> aChain = {
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "one int"), {AttributeHelperTest_Ints ({7})}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "two ints"), {AttributeHelperTest_Ints ({7, 8})}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "one real"), {nullptr, AttributeHelperTest_Reals ({2.5}), AttributeHelperTest_Ints ({1})}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "text"), {AttributeHelperTest_Text ("abc")}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "empty text"), {AttributeHelperTest_Text ("")}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "unicode"), {aUnicode}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "unended"), {anUnended}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "reals first"), {AttributeHelperTest_Reals ({1, 2}), AttributeHelperTest_Ints ({3})}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000), {AttributeHelperTest_Ints ({1})}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (8017, "SDL/TYSA_NAME"), {AttributeHelperTest_Text ("n")}),
        AttributeHelperTest_Make (AttributeHelperTest_Def (9000, "no fields"), {}),
        aSkipped,
    };
    const opencascade::handle<BODY> aBody = new BODY();
    // Copied element by element, because a vector of attribute handles does not convert to a
    // vector of entity handles.
    AttributeHelperTest_Chain (aBody, AttributeHelperTest_Nodes (aChain.begin(), aChain.end()));

    ModelData_PropertyTable aTable;
    EXPECT_TRUE (AttributeHelperTest_Helper::ConvertProperties (aTable, aBody, aSkipped, nullptr, nullptr));
    // Writes down each property's name with the overload that received it, so one comparison
    // checks names, value types and order together.
    struct Names : ModelData_PropertyTable::VoidVisitor
    {
        std::vector<std::string> List;
        void operator() (const Base_UTF16String& theName, int) override { List.push_back (std::string (theName.ToUTF8().Data()) + ":int"); }
        void operator() (const Base_UTF16String& theName, double) override { List.push_back (std::string (theName.ToUTF8().Data()) + ":real"); }
        void operator() (const Base_UTF16String& theName, const Base_UTF16String&) override { List.push_back (std::string (theName.ToUTF8().Data()) + ":text"); }
    } aNames;
    aTable.Accept (aNames);
    // The properties come out in the order of the chain, without the entries that gave none.
    EXPECT_EQ ((std::vector<std::string> {"one int:int", "one real:real", "text:text", "empty text:text", "unicode:text", "unended:text"}), aNames.List);
    int anInt = 0;
    // The type of the output argument chooses which kind of value is looked up.
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("one int"), anInt));
    EXPECT_EQ (7, anInt);
    double aReal = 0;
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("one real"), aReal));
    EXPECT_EQ (2.5, aReal);
    Base_UTF16String aText;
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("unicode"), aText));
    // Built from a length of two, so a kept 0 or the unit after it would make the comparison fail.
    const Base_UTF16String::CharType aUnits[] = {0x41, 0x3b1};
    EXPECT_TRUE (Base_UTF16String (aUnits, 2) == aText);
    EXPECT_TRUE (aTable.FindProperty (Base_UTF16String ("unended"), aText));
    EXPECT_EQ (std::string ("abc"), aText.ToUTF8().Data());

    // Nothing to add.
    ModelData_PropertyTable anEmpty;
    // The face has no attributes at all: the result is false and the table stays empty, so a
    // caller can tell that nothing was added.
    EXPECT_FALSE (AttributeHelperTest_Helper::ConvertProperties (anEmpty, new FACE(), nullptr, nullptr, nullptr));
    EXPECT_TRUE (anEmpty.IsEmpty());
    aBody->ClearReferences();
    // The chain list includes the skipped attribute, so this clears all of them.
    for (const AttributeHelperTest_Attr& aNode : aChain) {
        aNode->ClearReferences();
    }
}

// The writer's definitions, and attaching, keeping and removing attributes.
TEST (ParaBase_AttributeHelperTest, Creating)
{
    opencascade::handle<ATTRIB_DEF> aNameDef, aColourDef, aTranslucencyDef;
    opencascade::handle<ATT_DEF_ID> aNameId, aColourId, aTranslucencyId;
    // Each call fills both handles, the definition and its identifier node; the loop below checks
    // that the two are linked. The definitions are then used again for the attributes further
    // down.
    AttributeHelperTest_Helper::CreateNameDef (aNameDef, aNameId);
    AttributeHelperTest_Helper::CreateColorDef (aColourDef, aColourId);
    AttributeHelperTest_Helper::CreateTransparencyDef (aTranslucencyDef, aTranslucencyId);
    struct DefCase
    {
        opencascade::handle<ATTRIB_DEF> Def;
        opencascade::handle<ATT_DEF_ID> Id;
        int                             TypeId;
        std::string                     Identifier;
        std::array<int, 8>              Actions;
        // The positions at which legal_owners is set; all other positions must be unset.
        std::vector<int>                Owners;
        int                             Field;
    };
    const std::vector<DefCase> aDefs = {
        {aNameDef, aNameId, 8017, "SDL/TYSA_NAME", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3},
        {aColourDef, aColourId, 8001, "SDL/TYSA_COLOUR", {0, 0, 0, 0, 3, 5, 0, 0}, {4, 6}, 2},
        {aTranslucencyDef, aTranslucencyId, 8015, "SDL/TYSA_TRANSLUCENCY", {0, 0, 0, 0, 3, 5, 0, 0}, {4}, 2},
    };
    for (const DefCase& aCase : aDefs) {
        EXPECT_EQ (aCase.TypeId, aCase.Def->type_id);
        EXPECT_EQ (aCase.Id, aCase.Def->identifier.Entity());
        // Built with the stored size and not up to the first NUL, so a surplus byte at the end of
        // the identifier would show.
        EXPECT_EQ (aCase.Identifier, std::string (aCase.Id->string.c_str(), aCase.Id->string.size()));
        EXPECT_EQ (aCase.Actions, aCase.Def->actions) << aCase.Identifier;
        // The flags are turned into the list of positions that are set: flags at 4 and 6 become
        // {4, 6}. A mismatch then shows which owners differ.
        std::vector<int> anOwners;
        for (size_t i = 0; i < aCase.Def->legal_owners.size(); ++i) {
            if (aCase.Def->legal_owners[i]) {
                anOwners.push_back (static_cast<int> (i));
            }
        }
        EXPECT_EQ (aCase.Owners, anOwners) << aCase.Identifier;
        EXPECT_EQ (std::vector<int> {aCase.Field}, std::vector<int> (aCase.Def->fields.begin(), aCase.Def->fields.end()));
        // A new definition stands alone, linked to no further definition and without names for its
        // fields.
        EXPECT_FALSE (aCase.Def->next.HasEntity());
        EXPECT_FALSE (aCase.Def->field_names.HasEntity());
    }

    // Attaching prepends; a second create keeps what is there.
    const opencascade::handle<FACE>  aFace  = new FACE();
    // The same colour goes to both calls. The colour attribute stores the three channels and
    // leaves out the alpha of 0.75, which only the translucency attribute uses.
    const AttributeHelperTest_Attr aColour =
        AttributeHelperTest_Helper::CreateColorAttribute (ModelData_Color (0.25f, 0.5f, 1.0f, 0.75f), aFace, aColourDef);
    const AttributeHelperTest_Attr aTranslucency =
        AttributeHelperTest_Helper::CreateTransparencyAttribute (ModelData_Color (0.25f, 0.5f, 1.0f, 0.75f), aFace, aTranslucencyDef);
    // The Standard_True flag has the two bytes c3 bc read as UTF-8, so they become one character.
    const AttributeHelperTest_Attr aName =
        AttributeHelperTest_Helper::CreateNameAttribute (TCollection_ExtendedString ("Gr\xc3\xbcn", Standard_True), aFace, aNameDef);
    ASSERT_FALSE (aColour.IsNull());
    ASSERT_FALSE (aTranslucency.IsNull());
    ASSERT_FALSE (aName.IsNull());
    // Created in the order colour, translucency, name, and each new one goes to the head, so the
    // chain reads the other way round.
    EXPECT_EQ ((std::vector<ParaBase_Entity*> {aName.get(), aTranslucency.get(), aColour.get()}), AttributeHelperTest_Walk (aFace));
    EXPECT_EQ (aTranslucency.get(), aColour->previous.get());
    EXPECT_EQ (aName.get(), aTranslucency->previous.get());
    EXPECT_FALSE (aName->previous.HasEntity());
    for (const AttributeHelperTest_Attr& anAttribute : {aColour, aTranslucency, aName}) {
        EXPECT_EQ (aFace.get(), anAttribute->owner.get());
        EXPECT_EQ (0, anAttribute->owner.KeyValue());
        EXPECT_EQ (1u, anAttribute->fields.size());
        // Creating links an attribute to its owner only; the links between attributes of one
        // definition are made by ConnectAttributes.
        EXPECT_FALSE (anAttribute->next_of_type.HasEntity());
    }
    // The channels are floats widened to double. 0.25, 0.5 and 1.0 are exact in both types, so
    // they can be compared for equality.
    EXPECT_EQ ((std::vector<double> {0.25, 0.5, 1.0}), std::vector<double> (dynamic_cast<REAL_VALUES&> (*aColour->fields[0].get()).values.begin(),
                                                                            dynamic_cast<REAL_VALUES&> (*aColour->fields[0].get()).values.end()));
    // The stored value is the reverse of the alpha: 1 - 0.75 = 0.25.
    EXPECT_EQ (0.25, dynamic_cast<REAL_VALUES&> (*aTranslucency->fields[0].get()).values[0]);
    // The name in UTF-8, which reads back as the same letters; a byte of
    // another 8-bit code stays one character.
    EXPECT_EQ ("Gr\xC3\xBCn", std::string (dynamic_cast<CHAR_VALUES&> (*aName->fields[0].get()).values.c_str()));
    const TCollection_ExtendedString aGruen ("Gr\xc3\xbcn", Standard_True);
    EXPECT_TRUE (AttributeHelperTest_Helper::NameText (TCollection_AsciiString ("Gr\xC3\xBCn")).IsEqual (aGruen));
    // The byte FC followed by a plain letter is not valid UTF-8, so it is taken as one character
    // with that code, which gives the same text as the line above.
    EXPECT_TRUE (AttributeHelperTest_Helper::NameText (TCollection_AsciiString ("Gr\xFCn")).IsEqual (aGruen));
    // Black is asked for, but the face has a colour already: the existing attribute is returned
    // and its first value is still 0.25. The caller therefore has to remove an attribute before it
    // can set another value.
    EXPECT_EQ (aColour, AttributeHelperTest_Helper::CreateColorAttribute (ModelData_Color (0.f, 0.f, 0.f), aFace, aColourDef));
    EXPECT_EQ (0.25, dynamic_cast<REAL_VALUES&> (*aColour->fields[0].get()).values[0]);
    EXPECT_EQ (aName, AttributeHelperTest_Helper::CreateNameAttribute (TCollection_ExtendedString ("other"), aFace, aNameDef));
    EXPECT_EQ (3u, AttributeHelperTest_Walk (aFace).size());

    // Owners that do not take the kind, and empty names.
    const opencascade::handle<VERTEX> aVertex = new VERTEX();
    const opencascade::handle<EDGE>   anEdge  = new EDGE();
    // The vertex refuses a colour, and the edge takes a colour but no translucency. A refusal is a
    // null handle, so the result must be tested before it is used.
    EXPECT_TRUE (AttributeHelperTest_Helper::CreateColorAttribute (ModelData_Color (1.f, 0.f, 0.f), aVertex, aColourDef).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::CreateTransparencyAttribute (ModelData_Color (1.f, 0.f, 0.f), anEdge, aTranslucencyDef).IsNull());
    EXPECT_FALSE (AttributeHelperTest_Helper::CreateColorAttribute (ModelData_Color (1.f, 0.f, 0.f), anEdge, aColourDef).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::CreateNameAttribute (TCollection_ExtendedString(), aVertex, aNameDef).IsNull());
    EXPECT_TRUE (AttributeHelperTest_Helper::CreateNameAttribute (TCollection_ExtendedString ("v"), nullptr, aNameDef).IsNull());
    // Neither the refused colour nor the empty name left anything in the vertex's chain.
    EXPECT_FALSE (aVertex->attributes_features.HasEntity());
    // A node without a chain owns its name without holding it.
    const opencascade::handle<POINTER_LIS_BLOCK> aBlock = new POINTER_LIS_BLOCK();
    // The block points to no attribute, so the returned handle must be kept by the caller; the
    // link goes only from the attribute to its owner.
    const AttributeHelperTest_Attr aLoose = AttributeHelperTest_Helper::CreateNameAttribute (TCollection_ExtendedString ("b"), aBlock, aNameDef);
    ASSERT_FALSE (aLoose.IsNull());
    EXPECT_EQ (aBlock.get(), aLoose->owner.get());
    EXPECT_FALSE (aLoose->next.HasEntity());

    // Removing: from the middle, then the head.
    AttributeHelperTest_Helper::RemoveAttribute (aTranslucency, aFace);
    EXPECT_EQ ((std::vector<ParaBase_Entity*> {aName.get(), aColour.get()}), AttributeHelperTest_Walk (aFace));
    // The neighbours on both sides are joined to each other, and the removed attribute no longer
    // names an owner.
    EXPECT_EQ (aName.get(), aColour->previous.get());
    EXPECT_FALSE (aTranslucency->owner.HasEntity());
    AttributeHelperTest_Helper::RemoveAttribute (aName, aFace);
    EXPECT_EQ ((std::vector<ParaBase_Entity*> {aColour.get()}), AttributeHelperTest_Walk (aFace));
    // The attribute behind the removed head moves up and must lose its link back to it.
    EXPECT_FALSE (aColour->previous.HasEntity());
    // A null attribute or a null owner makes the call do nothing: the colour is still in the chain
    // afterwards.
    AttributeHelperTest_Helper::RemoveAttribute (nullptr, aFace);
    AttributeHelperTest_Helper::RemoveAttribute (aColour, nullptr);
    EXPECT_EQ (1u, AttributeHelperTest_Walk (aFace).size());
    for (const opencascade::handle<ParaBase_Entity>& aNode :
         {opencascade::handle<ParaBase_Entity> (aFace), opencascade::handle<ParaBase_Entity> (anEdge), opencascade::handle<ParaBase_Entity> (aColour),
          opencascade::handle<ParaBase_Entity> (aTranslucency), opencascade::handle<ParaBase_Entity> (aName), opencascade::handle<ParaBase_Entity> (aLoose)}) {
        // Owners and attributes point at each other, and so do neighbours in a chain, so the links
        // are cut in every node used, removed ones included.
        aNode->ClearReferences();
    }
}

// Connecting a body: one chain per definition, at most twenty.
TEST (ParaBase_AttributeHelperTest, Connecting)
{
    // A body whose shell holds 22 faces: faces 1 and 2 share a definition,
    // every later face has one of its own (21 definitions in all).
    const opencascade::handle<BODY>   aBody   = new BODY();
    const opencascade::handle<REGION> aRegion = new REGION();
    const opencascade::handle<SHELL>  aShell  = new SHELL();
    // ConnectAttributes is given only the body and reaches the faces through these links, from
    // region to shell to the first face.
    aBody->region.SetEntity (aRegion);
    aRegion->shell.SetEntity (aShell);
    std::vector<opencascade::handle<FACE> >  aFaces;
    std::vector<AttributeHelperTest_Attr>    anAttributes;
    opencascade::handle<ATTRIB_DEF>          aShared = AttributeHelperTest_Def (8001);
    for (int i = 0; i < 22; ++i) {
        aFaces.push_back (new FACE());
        // Faces 0 and 1 get the shared definition and faces 2 to 21 get type ids 9002 to 9021.
        // That is 1 + 20 = 21 definitions, one more than the list takes.
        const opencascade::handle<ATTRIB_DEF> aDef = i < 2 ? aShared : AttributeHelperTest_Def (9000 + i);
        anAttributes.push_back (AttributeHelperTest_Make (aDef, {AttributeHelperTest_Reals ({0.5})}));
        AttributeHelperTest_Chain (aFaces.back(), AttributeHelperTest_List (anAttributes.back()));
        // The first face hangs from the shell and each later one from the face before it, so the
        // faces are met in index order. The entries expected below rely on that.
        if (i == 0) {
            aShell->face.SetEntity (aFaces.back());
        } else {
            aFaces[static_cast<size_t> (i - 1)]->next.SetEntity (aFaces.back());
        }
    }
    // The last attribute keeps a link it had before.
    const AttributeHelperTest_Attr aBefore = AttributeHelperTest_Make (aShared, {});
    // This attribute has the 21st definition, the one left over. The earlier link makes it visible
    // if connecting clears or changes an attribute that it does not put in a chain.
    anAttributes.back()->previous_of_type.SetEntity (aBefore);

    AttributeHelperTest_Helper::ConnectAttributes (aBody);
    const LIST* aList = dynamic_cast<const LIST*> (aBody->attribute_chains.get());
    // The list is read through this pointer from here on, so the test has to stop if it is
    // missing.
    ASSERT_NE (nullptr, aList);
    EXPECT_EQ (20, aList->list_length);
    EXPECT_EQ (4, aList->list_type);
    EXPECT_TRUE (aList->notransmit);
    EXPECT_EQ (20, aList->block_length);
    EXPECT_EQ (1, aList->finger_index);
    EXPECT_EQ (aBody.get(), aList->owner.get());
    const POINTER_LIS_BLOCK* aBlock = dynamic_cast<const POINTER_LIS_BLOCK*> (aList->list_block.get());
    ASSERT_NE (nullptr, aBlock);
    // All twenty entries fit in one block, so the list's finger refers to the same block as the
    // list itself.
    EXPECT_EQ (aBlock, aList->finger_block.get());
    EXPECT_EQ (20, aBlock->n_entries);
    // The entries are read by index below, so a wrong size must end the test here.
    ASSERT_EQ (20u, aBlock->entries.size());
    // The shared definition: the first face's attribute heads the chain.
    EXPECT_EQ (anAttributes[0].get(), aBlock->entries[0].get());
    // Two attributes of one definition take up a single entry: the first is in the block and leads
    // to the second, which links back. The first has nothing before it.
    EXPECT_EQ (anAttributes[1].get(), anAttributes[0]->next_of_type.get());
    EXPECT_EQ (anAttributes[0].get(), anAttributes[1]->previous_of_type.get());
    EXPECT_FALSE (anAttributes[0]->previous_of_type.HasEntity());
    // From the third attribute on, the entry is one behind the attribute, because attributes 0 and
    // 1 share entry 0: attribute 2 is in entry 1 and attribute 20 in entry 19. Attribute 21 has no
    // entry and is checked separately.
    for (size_t i = 2; i < 21; ++i) {
        EXPECT_EQ (anAttributes[i].get(), aBlock->entries[i - 1].get()) << i;
    }
    // The 21st definition gets no chain and its attribute stays as it was.
    EXPECT_EQ (aBefore.get(), anAttributes.back()->previous_of_type.get());
    EXPECT_FALSE (anAttributes.back()->next_of_type.HasEntity());

    // A body without attributes gets an empty list reference.
    const opencascade::handle<BODY> aBare = new BODY();
    // The region has no shell, so the way down to the faces ends early and no attribute is met.
    aBare->region.SetEntity (new REGION());
    AttributeHelperTest_Helper::ConnectAttributes (aBare);
    EXPECT_FALSE (aBare->attribute_chains.HasEntity());
    // There is nothing to check afterwards: the test is that a null body is accepted.
    AttributeHelperTest_Helper::ConnectAttributes (nullptr);

    aBody->ClearReferences();
    aBare->ClearReferences();
    aRegion->ClearReferences();
    aShell->ClearReferences();
    // Both vectors got one element for each face, so one index serves for the two.
    for (size_t i = 0; i < aFaces.size(); ++i) {
        aFaces[i]->ClearReferences();
        anAttributes[i]->ClearReferences();
    }
}
