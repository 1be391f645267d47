/*
 * Reads and writes the attributes hung on the nodes of an XT model: name, colour, transparency and
 * user properties. An attribute refers to a definition that carries its type and to a list of
 * value nodes, and the attributes of one node form a doubly linked chain that may also hold
 * features. Finding walks that chain, converting turns value nodes into application types, and
 * creating puts a new attribute at the head. A second set of links joins attributes of the same
 * type across the tree; ConnectAttributes builds it from the chains as they stand, so it belongs
 * after changes to them.
 */
#include <ParaBase_AttributeHelper.hxx>

#include <Base_Logger.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_VoidEntityVisitor.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_AllTypes.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper_Attr;

// An attribute without an ATTRIB_DEF yields 0, so the connector below groups such attributes
// together as one type.
int ParaBase_AttributeHelper_TypeId (const ATTRIBUTE& theAttribute)
{
    const ATTRIB_DEF* aDef = dynamic_cast<const ATTRIB_DEF*> (theAttribute.definition.get());
    return aDef ? aDef->type_id : 0;
}

//! The identifier text of an attribute's definition, or null.
const ParaBase_String* ParaBase_AttributeHelper_Identifier (const ATTRIBUTE& theAttribute)
{
    const ATTRIB_DEF* aDef = dynamic_cast<const ATTRIB_DEF*> (theAttribute.definition.get());
    if (!aDef) {
        return nullptr;
    }
    // The pointer leads into the identifier node and is valid only as long as that node lives.
    const ATT_DEF_ID* anId = dynamic_cast<const ATT_DEF_ID*> (aDef->identifier.get());
    return anId ? &anId->string : nullptr;
}

//! Calls theTest for each attribute of the chain, in order, until it
//! answers true; the walk ends at the first element that is not an
//! attribute and never goes round a loop twice.
template <typename Test>
ParaBase_AttributeHelper_Attr ParaBase_AttributeHelper_Walk (const opencascade::handle<ParaBase_Entity>& theEntity, Test theTest)
{
    if (theEntity.IsNull()) {
        return nullptr;
    }
    const ParaBase_EntityRef* aHead = ParaBase_AttributeHelper::ChainHead (*theEntity);
    if (!aHead) {
        return nullptr;
    }
    ParaBase_AttributeHelper_Attr anAttribute = ParaBase_AttributeHelper_Attr::DownCast (aHead->Entity());
    ParaBase_WalkGuard           aGuard;
    while (!anAttribute.IsNull() && aGuard.Enter (anAttribute.get())) {
        // A test that keeps answering false sees the chain up to its end; ConvertProperties uses
        // the walk in this way.
        if (theTest (*anAttribute)) {
            return anAttribute;
        }
        anAttribute = ParaBase_AttributeHelper_Attr::DownCast (anAttribute->next.Entity());
    }
    return nullptr;
}

//! The first entry of "fields" that holds a node of type T matching theTest.
template <typename T, typename Test>
const T* ParaBase_AttributeHelper_Field (const ATTRIBUTE& theAttribute, Test theTest)
{
    // Entries of another type and entries that fail the test are passed over, so a usable value
    // need not stand first.
    for (const ParaBase_EntityRef& aField : theAttribute.fields) {
        if (const T* aValue = dynamic_cast<const T*> (aField.get())) {
            if (theTest (*aValue)) {
                return aValue;
            }
        }
    }
    return nullptr;
}

//! Prepends the attribute to the owner's chain and makes the entity its
//! owner. A node type without a chain only becomes the owner.
void ParaBase_AttributeHelper_Attach (const ParaBase_AttributeHelper_Attr& theAttribute,
                                      const opencascade::handle<ParaBase_Entity>& theEntity)
{
    // The attribute must not be in a chain yet, since its next link is overwritten without
    // unlinking it. Attaching N to a chain A, B gives N, A, B, with A's previous link set to N.
    if (ParaBase_EntityRef* aHead = ParaBase_AttributeHelper::ChainHead (*theEntity)) {
        const opencascade::handle<ParaBase_Entity> aFormer = aHead->Entity();
        theAttribute->next.SetEntity (aFormer);
        theAttribute->next.SetKey (0);
        aHead->SetEntity (theAttribute);
        aHead->SetKey (0);
        // The former head may be an attribute or a feature, and the back link is reached through
        // the concrete type, so both are tried.
        if (ATTRIBUTE* anAttribute = dynamic_cast<ATTRIBUTE*> (aFormer.get())) {
            anAttribute->previous.SetEntity (theAttribute);
            anAttribute->previous.SetKey (0);
        } else if (FEATURE* aFeature = dynamic_cast<FEATURE*> (aFormer.get())) {
            aFeature->previous.SetEntity (theAttribute);
            aFeature->previous.SetKey (0);
        }
    }
    theAttribute->owner.SetEntity (theEntity);
    theAttribute->owner.SetKey (0);
}

// Puts a single value into fields[0], which matches the one entry that the definitions made below
// list in their fields. Owner and chain links are left to ParaBase_AttributeHelper_Attach.
ParaBase_AttributeHelper_Attr ParaBase_AttributeHelper_New (const opencascade::handle<ATTRIB_DEF>& theDef,
                                                            const opencascade::handle<ParaBase_Entity>& theValue)
{
    ParaBase_AttributeHelper_Attr anAttribute = new ATTRIBUTE();
    anAttribute->definition.SetEntity (theDef);
    anAttribute->fields.resize (1);
    anAttribute->fields[0].SetEntity (theValue);
    return anAttribute;
}

// Both handles are outputs: whatever they held is replaced by new nodes, and the definition is
// made to refer to the identifier node.
void ParaBase_AttributeHelper_MakeDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId,
                                       int theTypeId, const char* theIdentifier)
{
    theDef          = new ATTRIB_DEF();
    theId           = new ATT_DEF_ID();
    theId->string   = theIdentifier;
    theDef->type_id = theTypeId;
    theDef->identifier.SetEntity (theId);
}

//! Links the attributes of each definition met under a body or an assembly
//! and lists the chains in a LIST over one POINTER_LIS_BLOCK of 20 entries.
class ParaBase_AttributeConnector : public ParaBase_VoidEntityVisitor
{
public:
    // The root becomes the owner of the LIST. One connector serves one walk, because the list and
    // the last attribute of each type are carried from visit to visit.
    explicit ParaBase_AttributeConnector (const opencascade::handle<ParaBase_Entity>& theRoot)
        : myRoot (theRoot), myIsInInstance (false)
    {
        myLast.max_load_factor (1.0f);
    }

    using ParaBase_VoidEntityVisitor::VisitEnter;
    using ParaBase_VoidEntityVisitor::VisitLeave;

    // While the flag is up, bodies and assemblies answer false on entry and receive no chains on
    // leaving, so what is met under an instance keeps its own lists.
    bool VisitEnter (const INSTANCE&) override
    {
        myIsInInstance = true;
        return false;
    }
    void VisitLeave (const INSTANCE&) override { myIsInInstance = false; }

    bool VisitEnter (const BODY&) override { return !myIsInInstance; }
    bool VisitEnter (const ASSEMBLY&) override { return !myIsInInstance; }

    // The list is stored on leaving, once the attributes below the node have been gathered. If
    // none was met, myList is still null and the reference receives that null.
    void VisitLeave (const BODY& theBody) override
    {
        if (!myIsInInstance) {
            SetChains (const_cast<BODY&> (theBody).attribute_chains);
        }
    }
    void VisitLeave (const ASSEMBLY& theAssembly) override
    {
        if (!myIsInInstance) {
            SetChains (const_cast<ASSEMBLY&> (theAssembly).attribute_chains);
        }
    }

    // The block lists the first attribute of a type, and later ones hang on it through
    // next_of_type. If attributes of types 5, 5, 7 and 5 are met, the block holds two entries and
    // the three of type 5 are linked in the order they were met.
    bool VisitEnter (const ATTRIBUTE& theConst) override
    {
        // The visitor hands out const nodes, but the links have to be written into the nodes
        // themselves.
        ATTRIBUTE&                    theAttribute = const_cast<ATTRIBUTE&> (theConst);
        const int                     aTypeId      = ParaBase_AttributeHelper_TypeId (theAttribute);
        const auto                    anIter       = myLast.find (aTypeId);
        if (anIter != myLast.end()) {
            // Appends behind the last attribute of this type. Each attribute must be met just
            // once: a second visit to the last one would link it to itself.
            anIter->second->next_of_type.SetEntity (&theAttribute);
            theAttribute.previous_of_type.SetEntity (anIter->second);
            // Drops a link left from an earlier state, so that the chain ends at this attribute.
            theAttribute.next_of_type.Nullify();
            anIter->second = &theAttribute;
            return true;
        }
        // List and block are made with the first attribute, so a tree without attributes gets
        // none. The block has its 20 places from the start, and n_entries counts those in use.
        if (myList.IsNull()) {
            myBlock = new POINTER_LIS_BLOCK();
            myBlock->entries.resize (20);
            myList                = new LIST();
            myList->list_type     = 4;
            myList->notransmit    = true;
            myList->block_length  = 20;
            myList->finger_index  = 1;
            myList->list_length   = 0;
            myList->list_block.SetEntity (myBlock);
            myList->finger_block.SetEntity (myBlock);
            myList->owner.SetEntity (myRoot);
        }
        // The block is full after 20 types. An attribute of a further type is neither listed nor
        // linked, while those of types already known are still appended above.
        if (myList->list_length >= 20) {
            return false;
        }
        ++myList->list_length;
        ++myBlock->n_entries;
        myBlock->entries[static_cast<size_t> (myBlock->n_entries - 1)].SetEntity (&theAttribute);
        theAttribute.previous_of_type.Nullify();
        myLast.emplace (aTypeId, &theAttribute);
        return true;
    }

private:
    void SetChains (ParaBase_EntityRef& theChains)
    {
        theChains.SetEntity (myList);
        theChains.SetKey (0);
    }

    opencascade::handle<ParaBase_Entity>                 myRoot;
    opencascade::handle<POINTER_LIS_BLOCK>               myBlock;
    opencascade::handle<LIST>                            myList;
    bool                                                 myIsInInstance;
    // The last attribute met for each type id, which is where the next one of that type is linked.
    std::unordered_map<int, opencascade::handle<ATTRIBUTE> > myLast;
};

} // namespace

// The pointer leads into the node, so writing through it changes the chain itself. Null means that
// the node type carries no chain, which callers must test.
ParaBase_EntityRef* ParaBase_AttributeHelper::ChainHead (ParaBase_Entity& theEntity)
{
    if (AttrFeatEntity* aNode = dynamic_cast<AttrFeatEntity*> (&theEntity)) {
        return &aNode->attributes_features;
    }
    if (BODY* aBody = dynamic_cast<BODY*> (&theEntity)) {
        return &aBody->attributes_features;
    }
    if (ASSEMBLY* anAssembly = dynamic_cast<ASSEMBLY*> (&theEntity)) {
        return &anAssembly->attributes_features;
    }
    if (INSTANCE* anInstance = dynamic_cast<INSTANCE*> (&theEntity)) {
        return &anInstance->attributes_features;
    }
    return nullptr;
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::FindAttribute (
    const opencascade::handle<ParaBase_Entity>& theEntity, int theTypeId)
{
    // The definition is tested as well as the number, so a search for type 0 does not match an
    // attribute without a definition.
    return ParaBase_AttributeHelper_Walk (theEntity, [theTypeId] (const ATTRIBUTE& theAttribute) {
        const ATTRIB_DEF* aDef = dynamic_cast<const ATTRIB_DEF*> (theAttribute.definition.get());
        return aDef && aDef->type_id == theTypeId;
    });
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::FindAttribute (
    const opencascade::handle<ParaBase_Entity>& theEntity, const std::string& theIdentifier)
{
    // Length and bytes must both agree, so case counts and a longer identifier with the same
    // beginning does not match. The first hit is returned, and since new attributes go to the
    // head, a later one is found before an earlier one.
    return ParaBase_AttributeHelper_Walk (theEntity, [&theIdentifier] (const ATTRIBUTE& theAttribute) {
        const ParaBase_String* anId = ParaBase_AttributeHelper_Identifier (theAttribute);
        return anId && anId->size() == theIdentifier.size()
            && std::memcmp (anId->data(), theIdentifier.data(), theIdentifier.size()) == 0;
    });
}

// Goes by the type id alone; the identifier text of the definition plays no part.
ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::FindNameAttribute (
    const opencascade::handle<ParaBase_Entity>& theEntity)
{
    return FindAttribute (theEntity, Kind_Name);
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::FindColorAttribute (
    const opencascade::handle<ParaBase_Entity>& theEntity)
{
    return FindAttribute (theEntity, Kind_Color);
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::FindTransparencyAttribute (
    const opencascade::handle<ParaBase_Entity>& theEntity)
{
    return FindAttribute (theEntity, Kind_Transparency);
}

bool ParaBase_AttributeHelper::ConvertNameAttribute (const AttributeHandle& theAttribute,
                                                     opencascade::handle<TCollection_HAsciiString>& theName)
{
    // Cleared first, so that the handle is null whenever the answer is false.
    theName.Nullify();
    if (theAttribute.IsNull()) {
        return false;
    }
    const CHAR_VALUES* aText =
        ParaBase_AttributeHelper_Field<CHAR_VALUES> (*theAttribute, [] (const CHAR_VALUES& v) { return !v.values.empty(); });
    if (!aText) {
        return false;
    }
    // NULs at the end are padding. One inside would end the name where it
    // stands: the text after it is kept, the NUL dropped, with a WARNING.
    const std::string aValues (aText->values.data(), aText->values.size());
    // Cutting the padding first means that only a NUL inside the text causes the warning: A, B,
    // NUL, NUL gives AB silently, while A, NUL, B, NUL gives AB with a warning. A value made of
    // NULs alone gives an empty name and still answers true.
    const size_t      anEnd = aValues.find_last_not_of ('\0');
    std::string       aName = anEnd == std::string::npos ? std::string() : aValues.substr (0, anEnd + 1);
    if (aName.find ('\0') != std::string::npos) {
        VELTO_LOG_WARNING ("The name of XT attribute " << theAttribute->Tag()
                                                       << " holds a NUL character; the text after it is kept, the NUL left out");
        // The name is handed on through c_str(), which would end at the first NUL left in.
        aName.erase (std::remove (aName.begin(), aName.end(), '\0'), aName.end());
    }
    theName = new TCollection_HAsciiString (aName.c_str());
    return true;
}

bool ParaBase_AttributeHelper::ConvertColorAttribute (const AttributeHandle& theAttribute, ModelData_Color& theColor)
{
    if (theAttribute.IsNull()) {
        return false;
    }
    // A REAL_VALUES node of another length is passed over. If none has three numbers, theColor
    // stays as it was.
    const REAL_VALUES* aReals =
        ParaBase_AttributeHelper_Field<REAL_VALUES> (*theAttribute, [] (const REAL_VALUES& v) { return v.values.size() == 3; });
    if (!aReals) {
        return false;
    }
    // The sign is dropped and larger values are cut to 1: -0.5 becomes 0.5 and 1.7 becomes 1.
    // Alpha is set to opaque here, as transparency sits in an attribute of its own.
    theColor.R() = static_cast<float> (std::min (std::abs (aReals->values[0]), 1.0));
    theColor.G() = static_cast<float> (std::min (std::abs (aReals->values[1]), 1.0));
    theColor.B() = static_cast<float> (std::min (std::abs (aReals->values[2]), 1.0));
    theColor.A() = 1.0f;
    return true;
}

bool ParaBase_AttributeHelper::ConvertTransparencyAttribute (const AttributeHandle& theAttribute, double& theOpacity)
{
    if (theAttribute.IsNull()) {
        return false;
    }
    const REAL_VALUES* aReals =
        ParaBase_AttributeHelper_Field<REAL_VALUES> (*theAttribute, [] (const REAL_VALUES& v) { return v.values.size() == 1; });
    if (!aReals) {
        return false;
    }
    // The attribute holds a transparency and the caller gets an opacity: 0.25 gives 0.75.
    theOpacity = 1.0 - aReals->values[0];
    return true;
}

bool ParaBase_AttributeHelper::ConvertProperties (ModelData_PropertyTable& theTable,
                                                  const opencascade::handle<ParaBase_Entity>& theEntity,
                                                  const SkipList& theSkip)
{
    bool isAdded = false;
    // The test answers false on every path so that the walk does not stop at a hit; isAdded
    // collects the outcome instead.
    ParaBase_AttributeHelper_Walk (theEntity, [&] (const ATTRIBUTE& theAttribute) {
        // Attributes are skipped by identity, not by type, so another attribute with the same
        // definition is still converted.
        if (std::find_if (theSkip.begin(), theSkip.end(),
                          [&theAttribute] (const AttributeHandle& h) { return h.get() == &theAttribute; })
            != theSkip.end()) {
            return false;
        }
        const ATTRIB_DEF* aDef = dynamic_cast<const ATTRIB_DEF*> (theAttribute.definition.get());
        if (!aDef || aDef->type_id != Kind_UserProperty) {
            return false;
        }
        const ParaBase_Entity* aValue = nullptr;
        // Only the first field that holds an entity is looked at. If its type is not handled
        // below, the later fields are not tried.
        for (const ParaBase_EntityRef& aField : theAttribute.fields) {
            if (aField.HasEntity()) {
                aValue = aField.get();
                break;
            }
        }
        const ParaBase_String* anId = ParaBase_AttributeHelper_Identifier (theAttribute);
        if (!aValue || !anId) {
            return false;
        }
        const Base_UTF16String aName (anId->c_str());
        // Passed on as a C string, so the text ends at its first NUL.
        if (const CHAR_VALUES* aText = dynamic_cast<const CHAR_VALUES*> (aValue)) {
            theTable.Add (aName, Base_UTF16String (aText->values.c_str()));
            isAdded = true;
        } else if (const UNICODE_VALUES* aUnicode = dynamic_cast<const UNICODE_VALUES*> (aValue)) {
            // The units up to the first zero, never past the array.
            std::vector<Base_UTF16String::CharType> aUnits;
            for (const short aUnit : aUnicode->values) {
                if (aUnit == 0) {
                    break;
                }
                aUnits.push_back (static_cast<Base_UTF16String::CharType> (aUnit));
            }
            theTable.Add (aName, Base_UTF16String (aUnits.data(), aUnits.size()));
            isAdded = true;
        } else if (const INT_VALUES* anInts = dynamic_cast<const INT_VALUES*> (aValue)) {
            // An array that is empty or has several numbers is left out of the table without a
            // message; the same goes for reals below.
            if (anInts->values.size() == 1) {
                theTable.Add (aName, anInts->values[0]);
                isAdded = true;
            }
        } else if (const REAL_VALUES* aReals = dynamic_cast<const REAL_VALUES*> (aValue)) {
            if (aReals->values.size() == 1) {
                theTable.Add (aName, aReals->values[0]);
                isAdded = true;
            }
        }
        return false;
    });
    return isAdded;
}

bool ParaBase_AttributeHelper::ConvertProperties (ModelData_PropertyTable& theTable,
                                                  const opencascade::handle<ParaBase_Entity>& theEntity,
                                                  const AttributeHandle& theSkip1, const AttributeHandle& theSkip2,
                                                  const AttributeHandle& theSkip3)
{
    // A null handle among the three does no harm: it equals the address of no attribute.
    SkipList aSkip;
    aSkip.push_back (theSkip1);
    aSkip.push_back (theSkip2);
    aSkip.push_back (theSkip3);
    return ConvertProperties (theTable, theEntity, aSkip);
}

void ParaBase_AttributeHelper::CreateNameDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId)
{
    ParaBase_AttributeHelper_MakeDef (theDef, theId, Kind_Name, "SDL/TYSA_NAME");
    // Marks 13 owner entries, where the colour definition marks two and the transparency
    // definition one.
    for (size_t i = 0; i < 13; ++i) {
        theDef->legal_owners[i] = true;
    }
    theDef->fields.assign (1, 3);
}

void ParaBase_AttributeHelper::CreateColorDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId)
{
    ParaBase_AttributeHelper_MakeDef (theDef, theId, Kind_Color, "SDL/TYSA_COLOUR");
    // Entries of actions and legal_owners that are not set here keep what the ATTRIB_DEF
    // constructor gave them.
    theDef->actions[4]      = 3;
    theDef->actions[5]      = 5;
    theDef->legal_owners[4] = true;
    theDef->legal_owners[6] = true;
    theDef->fields.assign (1, 2);
}

void ParaBase_AttributeHelper::CreateTransparencyDef (opencascade::handle<ATTRIB_DEF>& theDef,
                                                      opencascade::handle<ATT_DEF_ID>& theId)
{
    ParaBase_AttributeHelper_MakeDef (theDef, theId, Kind_Transparency, "SDL/TYSA_TRANSLUCENCY");
    theDef->actions[4]      = 3;
    theDef->actions[5]      = 5;
    theDef->legal_owners[4] = true;
    theDef->fields.assign (1, 2);
}

TCollection_ExtendedString ParaBase_AttributeHelper::NameText (const TCollection_AsciiString& theText)
{
    // Valid UTF-8 with a byte beyond ASCII; a lone byte of another 8-bit
    // code (Latin-1) fails the test and stays one character.
    const unsigned char* aBytes  = reinterpret_cast<const unsigned char*> (theText.ToCString());
    const int            aLength = theText.Length();
    bool                 isWide  = false, isValid = true;
    for (int i = 0; i < aLength && isValid;) {
        const unsigned char c      = aBytes[i];
        // The lead byte tells how many bytes follow: none below 0x80, otherwise 1, 2 or 3, and -1
        // marks a byte that cannot start a character. The bytes C3 A9 form one valid character,
        // while E9 as the last byte of a text asks for two more and fails.
        const int           aTrail = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        isWide                     = isWide || c >= 0x80;
        // The sequence must end within the text, which also keeps the loop below inside the
        // buffer. Lead bytes C0 and C1 are refused because they could only spell ASCII in two
        // bytes.
        isValid                    = aTrail >= 0 && i + aTrail < aLength && !(aTrail == 1 && c < 0xC2);
        for (int k = 1; isValid && k <= aTrail; ++k) {
            isValid = (aBytes[i + k] & 0xC0) == 0x80;
        }
        // With aTrail at -1 this does not advance, but isValid is then false and ends the loop.
        i += aTrail + 1;
    }
    // Plain ASCII takes the loop below instead, with the same result.
    if (isWide && isValid) {
        return TCollection_ExtendedString (theText.ToCString(), Standard_True);
    }
    TCollection_ExtendedString aName;
    for (int i = 0; i < aLength; ++i) {
        // Each byte becomes the character of the same number, as in Latin-1. Reading the bytes as
        // unsigned matters: E9 gives 00E9, where a signed char would be widened to FFE9.
        aName.AssignCat (static_cast<Standard_ExtCharacter> (aBytes[i]));
    }
    return aName;
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::CreateNameAttribute (
    const TCollection_ExtendedString& theName, const opencascade::handle<ParaBase_Entity>& theEntity,
    const opencascade::handle<ATTRIB_DEF>& theDef)
{
    if (theName.Length() == 0 || theEntity.IsNull()) {
        return nullptr;
    }
    // An entity keeps the name it has: the existing attribute is returned unchanged even if
    // theName differs. To replace a name, call RemoveAttribute first.
    const AttributeHandle anExisting = FindNameAttribute (theEntity);
    if (!anExisting.IsNull()) {
        return anExisting;
    }
    // The kernel's conversion without a replacement character gives UTF-8.
    const TCollection_AsciiString    anUTF8 (theName);
    opencascade::handle<CHAR_VALUES> aText = new CHAR_VALUES();
    // The length is taken from the string, so no closing NUL is stored with the text.
    aText->values.assign (anUTF8.ToCString(), anUTF8.ToCString() + anUTF8.Length());
    const AttributeHandle anAttribute = ParaBase_AttributeHelper_New (theDef, aText);
    ParaBase_AttributeHelper_Attach (anAttribute, theEntity);
    return anAttribute;
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::CreateColorAttribute (
    const ModelData_Color& theColor, const opencascade::handle<ParaBase_Entity>& theEntity,
    const opencascade::handle<ATTRIB_DEF>& theDef)
{
    // A node of another type gets no colour attribute, and the answer is null.
    if (theEntity.IsNull() || !(theEntity->IsKind (STANDARD_TYPE (FACE)) || theEntity->IsKind (STANDARD_TYPE (EDGE)))) {
        return nullptr;
    }
    const AttributeHandle anExisting = FindColorAttribute (theEntity);
    if (!anExisting.IsNull()) {
        return anExisting;
    }
    opencascade::handle<REAL_VALUES> aReals = new REAL_VALUES();
    // Three numbers, as ConvertColorAttribute expects. Alpha is left out;
    // CreateTransparencyAttribute stores it.
    aReals->values                          = {static_cast<double> (theColor.R()), static_cast<double> (theColor.G()),
                                               static_cast<double> (theColor.B())};
    const AttributeHandle anAttribute = ParaBase_AttributeHelper_New (theDef, aReals);
    ParaBase_AttributeHelper_Attach (anAttribute, theEntity);
    return anAttribute;
}

ParaBase_AttributeHelper::AttributeHandle ParaBase_AttributeHelper::CreateTransparencyAttribute (
    const ModelData_Color& theColor, const opencascade::handle<ParaBase_Entity>& theEntity,
    const opencascade::handle<ATTRIB_DEF>& theDef)
{
    // Taken for faces only, whereas a colour may go on an edge too.
    if (theEntity.IsNull() || !theEntity->IsKind (STANDARD_TYPE (FACE))) {
        return nullptr;
    }
    const AttributeHandle anExisting = FindTransparencyAttribute (theEntity);
    if (!anExisting.IsNull()) {
        return anExisting;
    }
    opencascade::handle<REAL_VALUES> aReals = new REAL_VALUES();
    // Mirrors ConvertTransparencyAttribute: an alpha of 0.75 is stored as 0.25.
    const float                      aValue = 1.0f - theColor.A();
    aReals->values                          = {static_cast<double> (aValue)};
    const AttributeHandle anAttribute = ParaBase_AttributeHelper_New (theDef, aReals);
    ParaBase_AttributeHelper_Attach (anAttribute, theEntity);
    return anAttribute;
}

void ParaBase_AttributeHelper::RemoveAttribute (const AttributeHandle& theAttribute,
                                                const opencascade::handle<ParaBase_Entity>& theEntity)
{
    if (theAttribute.IsNull() || theEntity.IsNull()) {
        return;
    }
    // Both neighbours are noted before links change. With A, X, B in the chain, removing X sets
    // A's next link to B and B's previous link to A. If X is the head, the chain of theEntity
    // starts at B, whose previous link becomes empty.
    const ParaBase_EntityRef aNext     = theAttribute->next;
    const ParaBase_EntityRef aPrevious = theAttribute->previous;
    // An empty previous link marks the head of a chain, so the head reference of theEntity is
    // moved on. theEntity must therefore be the node that holds the attribute, or the chain of
    // another node would be overwritten.
    if (aPrevious.HasEntity()) {
        if (SiblingEntity* aSibling = dynamic_cast<SiblingEntity*> (aPrevious.get())) {
            aSibling->next = aNext;
        }
    } else if (ParaBase_EntityRef* aHead = ChainHead (*theEntity)) {
        *aHead = aNext;
    }
    if (aNext.HasEntity()) {
        if (ATTRIBUTE* anAttribute = dynamic_cast<ATTRIBUTE*> (aNext.get())) {
            anAttribute->previous = aPrevious;
        } else if (FEATURE* aFeature = dynamic_cast<FEATURE*> (aNext.get())) {
            aFeature->previous = aPrevious;
        }
    }
    // Of the attribute itself only the owner is cleared. Its next link stays, so a loop standing
    // on it can still go on.
    theAttribute->owner.Nullify();
}

void ParaBase_AttributeHelper::ConnectAttributes (const opencascade::handle<ParaBase_Entity>& theEntity)
{
    if (theEntity.IsNull()) {
        return;
    }
    // The connector starts empty for each call, and the given entity becomes the owner of the new
    // LIST even when the chains are stored in bodies or assemblies below it.
    ParaBase_AttributeConnector aConnector (theEntity);
    ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (theEntity), aConnector);
}

} // namespace internal
} // namespace velto
