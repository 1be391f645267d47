/*
 * Turns exchange-file records into entity objects and back into text. Reading starts at a driver
 * found by keyword in Schema, whose Paste fills an entity from a text view that the readers pass
 * along and move forward, so attributes must be read in file order. Writing starts at Accept,
 * which leads through AcceptTest and Visit to the WriteDispatcher overload for the class, and for
 * typed records on to PasteParents and PasteFields. AddUnknownKeywords has to run before a file
 * with further keywords is parsed, and the Schema must outlive the generic entities it produced.
 */
#ifndef _P21TestSchema_HeaderFile
#define _P21TestSchema_HeaderFile

// A small hand-written schema over the exchange-file framework, standing in
// for a generated one: a few entity types with every kind of attribute
// (strings, reals, integers, Booleans, enumerations, references, optional
// values, lists, lists of lists, selects, typed values), one complex-instance
// type, and a generic entity that reads and writes any other record, so that
// real files parse completely ("unknown keywords").

#include <Base_ReaderParameters.hxx>
#include <Base_WriterParameters.hxx>
#include <P21Base_EntityVisitor.hxx>
#include <P21Base_Model.hxx>
#include <P21RM_EntityDriver.hxx>
#include <P21RM_EnumDriver.hxx>
#include <P21RM_Parser.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21RM_ParserHelper.hxx>
#include <P21RM_RecordScanner.hxx>
#include <P21RM_ValueEntityDriver.hxx>
#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_CombinedEntity.hxx>
#include <P21Schema_UnnamedNumericEntity.hxx>
#include <P21Schema_UnnamedTextEntity.hxx>
#include <P21Schema_ValueEntity.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_DriverDispatcher.hxx>
#include <P21WM_EntityDriver.hxx>
#include <P21WM_EnumDriver.hxx>
#include <P21WM_FileHeaderBuilder.hxx>
#include <P21WM_Formatter.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace P21TestSchema {

namespace vi = velto::internal;

typedef velto::Base_String::StringType Text;
// WriteList matches only vectors that use Base_Allocator, so a new list type needs the same
// allocator to be writable.
typedef std::vector<double, velto::Base_Allocator<double> > RealList;

// Declared ahead because the entities name the visitor in AcceptTest while the visitor's overloads
// name the entities.
class Visitor;

//! Root of the test schema's entities.
class Entity : public vi::P21Schema_BaseEntity
{
public:
    // Second half of a double dispatch: the override calls Visit with the static type of its own
    // class, and that type selects the VisitEnter overload. A derived class without an override
    // would be visited, and written, as its base.
    virtual void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const = 0;

    // Defined further down, after Visitor, because the downcast in it needs the complete type.
    void Accept (vi::P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;

    //! Drops the references this entity holds. Entities own what they
    //! reference, so a file whose records reference each other in a circle
    //! keeps them alive; callers that must free such models call this on
    //! every entity first.
    virtual void ClearReferences() {}
};

//! Clears the references of the parts of a complex instance, then the parts.
inline void ClearParts (vi::P21Schema_CombinedEntity& theCombined)
{
    // References go before the list itself: a part that something else still holds would otherwise
    // leave here with its references intact and could keep a circle alive.
    for (const vi::P21Schema_EntityPtr& aPart : theCombined.myParts) {
        // The cast yields null for a null part or one that is not of this schema; such a part is
        // passed over here and just released by the clear below.
        if (Entity* anEntity = dynamic_cast<Entity*> (aPart.get())) {
            anEntity->ClearReferences();
        }
    }
    theCombined.myParts.clear();
}

// The numeric values stay in memory; files carry the tokens that the grammars below map to them. A
// new enumerator needs an entry in both the reading and the writing grammar of its type.
enum Kind { Kind_Alpha, Kind_Beta, Kind_Gamma };
enum Prefix { Prefix_Kilo, Prefix_Milli, Prefix_Micro };
enum UnitName { UnitName_Metre, UnitName_Radian, UnitName_Steradian, UnitName_Gram };

//! An optional value: a presence flag and the value.
template <typename T>
struct Optional
{
    // The readers set this once they have stored Value. The writers put "$" when it is false and
    // do not look at Value then.
    bool IsSet = false;
    T    Value {};
};

// Its name comes first in the records of all derived classes, because their drivers handle the
// supertype's attribute before their own.
class RepresentationItem : public Entity
{
public:
    // WriteDispatcher::Record writes this as the record's keyword, so it has to equal the string
    // under which Schema registers the driver. If the two differ, a written record no longer finds
    // the driver that read it.
    static constexpr const char* KEYWORD = "REPRESENTATION_ITEM";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    Text name;
};

class CartesianPoint : public RepresentationItem
{
public:
    static constexpr const char* KEYWORD = "CARTESIAN_POINT";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    // Holds as many numbers as the record lists; the reader does not check for two or three.
    RealList coordinates;
};

class Direction : public RepresentationItem
{
public:
    static constexpr const char* KEYWORD = "DIRECTION";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    RealList direction_ratios;
};

class Vector : public RepresentationItem
{
public:
    static constexpr const char* KEYWORD = "VECTOR";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    // An owning pointer; it stays null when the record has "$" in this place.
    boost::intrusive_ptr<Direction> orientation;
    double                          magnitude = 0.0;
    void ClearReferences() override { orientation.reset(); }
};

class Axis2Placement3d : public RepresentationItem
{
public:
    static constexpr const char* KEYWORD = "AXIS2_PLACEMENT_3D";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    boost::intrusive_ptr<CartesianPoint>           location;
    Optional<boost::intrusive_ptr<Direction> >     axis;
    Optional<boost::intrusive_ptr<Direction> >     ref_direction;
    // The IsSet flags keep their value, so a cleared placement can have IsSet true with a null
    // Value. AcceptTest copes with that because VisitRef ignores null.
    void ClearReferences() override { location.reset(); axis.Value.reset(); ref_direction.Value.reset(); }
};

//! A select over representation items, LENGTH_MEASURE and LABEL typed
//! values and untyped values.
class ValueSelect : public vi::P21Schema_BaseSelect
{
};

// The first base makes the value visitable, the second holds it as myValue: "LENGTH_MEASURE(2.5)"
// gives an object with myValue 2.5.
class LengthMeasureEntity : public Entity, public vi::P21Schema_ValueEntity<double>
{
public:
    static constexpr const char* KEYWORD = "LENGTH_MEASURE";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
};

class LabelEntity : public Entity, public vi::P21Schema_ValueEntity<Text>
{
public:
    static constexpr const char* KEYWORD = "LABEL";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
};

// Elements are held by their common base, so one list can mix points, directions and further
// tagged items. A TaggedItem may even list itself, which is one way a circle of references arises.
typedef std::vector<boost::intrusive_ptr<RepresentationItem>,
                    velto::Base_Allocator<boost::intrusive_ptr<RepresentationItem> > > ItemList;
// Rows are separate lists and may differ in length; neither reader nor writer expects a rectangle.
typedef std::vector<RealList, velto::Base_Allocator<RealList> > RealMatrix;
typedef std::vector<ValueSelect, velto::Base_Allocator<ValueSelect> > SelectList;

//! Every other kind of attribute.
class TaggedItem : public RepresentationItem
{
public:
    static constexpr const char* KEYWORD = "TAGGED_ITEM";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    bool           flag = false;
    Kind           kind = Kind_Alpha;
    int            count = 0;
    ValueSelect    value;
    ItemList       items;
    Optional<Text> note;
    RealMatrix     matrix;
    SelectList     values;
    // The single select loses just its entity, while the list of selects is emptied altogether, so
    // the item no longer writes the record it was read from.
    void ClearReferences() override { value.myEntity.reset(); items.clear(); values.clear(); }
};

class NamedUnit : public Entity
{
public:
    static constexpr const char* KEYWORD = "NAMED_UNIT";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    // The general entity pointer accepts a record of any keyword, including one read as a
    // GenericEntity.
    vi::P21Schema_EntityPtr dimensions;
    void ClearReferences() override { dimensions.reset(); }
};

class SiUnit : public NamedUnit
{
public:
    static constexpr const char* KEYWORD = "SI_UNIT";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    Optional<Prefix> prefix;
    // The default is also what a "$" in the file becomes, since this attribute has no presence
    // flag.
    UnitName         unit_name = UnitName_Metre;
};

// Adds no attribute of its own. As a part of a complex instance it is therefore written
// "LENGTH_UNIT()", and as a simple record it shows just the inherited dimensions.
class LengthUnit : public NamedUnit
{
public:
    static constexpr const char* KEYWORD = "LENGTH_UNIT";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
};

//! Complex instances of named units: NAMED_UNIT and SI_UNIT fill the object
//! itself, other parts (LENGTH_UNIT, ...) become parts.
class CombinedNamedUnit : public SiUnit, public vi::P21Schema_CombinedEntity
{
public:
    static constexpr const char* KEYWORD = "COMBINED_NAMED_UNIT";
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    // The dimensions belong to the object itself and not to a part, so ClearParts would not reach
    // them.
    void ClearReferences() override { dimensions.reset(); ClearParts (*this); }
    static const vi::P21RM_ParserHelper::KeywordSet& Bases()
    {
        // Parts with these keywords are read into the object and do not appear in myParts.
        // WriteDispatcher writes the same two by hand, so a keyword added here needs a matching
        // step there, or its part is lost on writing.
        static const vi::P21RM_ParserHelper::KeywordSet THE_BASES { "NAMED_UNIT", "SI_UNIT" };
        return THE_BASES;
    }
};

//! One value of a record read without a schema. Values are stored flat, in
//! file order: a list is followed by its elements, a typed value by its
//! value, so a generic record costs little more than its text.
struct GenericItem
{
    // The type tells which other fields mean something. Nested values follow their container:
    // "(1,(2,3))" is stored as five items, List of length 2, Integer 1, List of length 2, Integer
    // 2, Integer 3. A list's length counts its direct elements, not the items below them.
    enum Type : uint8_t { Unset, Derived, Reference, String, Literal, Real, Integer, List, Typed };
    Type     type = Unset;
    uint32_t index = 0;  //!< reference: in refs; string, literal, typed keyword: offset in texts
    uint32_t length = 0; //!< text length; list: number of elements
    union
    {
        // One member is active at a time: real after construction, integer once ReadGeneric has
        // assigned it. Read the one that type names.
        double real;
        int    integer;
    };
    GenericItem() : real (0.0) {}
};

//! A record of a keyword the test schema does not know.
class GenericEntity : public Entity
{
public:
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    // Points into the GenericDriver that created the entity and is not owned. It is null on an
    // entity made in another way, and the writer dereferences it without a test.
    const Text*                                                      keyword = nullptr;
    // Appended to in reading order and never rearranged, because WriteGeneric finds a container's
    // content purely by position.
    std::vector<GenericItem, velto::Base_Allocator<GenericItem> >    items;
    std::vector<vi::P21Schema_EntityPtr,
                velto::Base_Allocator<vi::P21Schema_EntityPtr> >     refs;
    // One buffer for strings, literals and typed keywords alike. Items keep offsets into it
    // instead of pointers, because the buffer may move when it grows.
    Text                                                             texts;
    // Top-level values only, which can be fewer than the items: "(1,2),$" has count 2 but four
    // items.
    uint32_t                                                         count = 0; //!< values of the record
    void ClearReferences() override { refs.clear(); }
};

//! A complex instance of parts the test schema does not know.
class GenericComplex : public Entity, public vi::P21Schema_CombinedEntity
{
public:
    void AcceptTest (Visitor& theVisitor, bool theWithSupertypes) const override;
    void ClearReferences() override { ClearParts (*this); }
};

//! Visitor over the test schema.
class Visitor : public vi::P21Base_EntityVisitor
{
public:
    using vi::P21Base_EntityVisitor::VisitEnter;
    using vi::P21Base_EntityVisitor::VisitLeave;
    // The defaults enter everything and do nothing on leaving, so a derived visitor overrides just
    // what it needs. A new entity class needs its own pair here: without one, overload resolution
    // quietly picks the pair of its base class. The using declarations above keep the framework's
    // overloads from being hidden by these.
    virtual bool VisitEnter (const RepresentationItem&) { return true; }
    virtual void VisitLeave (const RepresentationItem&) {}
    virtual bool VisitEnter (const CartesianPoint&) { return true; }
    virtual void VisitLeave (const CartesianPoint&) {}
    virtual bool VisitEnter (const Direction&) { return true; }
    virtual void VisitLeave (const Direction&) {}
    virtual bool VisitEnter (const Vector&) { return true; }
    virtual void VisitLeave (const Vector&) {}
    virtual bool VisitEnter (const Axis2Placement3d&) { return true; }
    virtual void VisitLeave (const Axis2Placement3d&) {}
    virtual bool VisitEnter (const TaggedItem&) { return true; }
    virtual void VisitLeave (const TaggedItem&) {}
    virtual bool VisitEnter (const LengthMeasureEntity&) { return true; }
    virtual void VisitLeave (const LengthMeasureEntity&) {}
    virtual bool VisitEnter (const LabelEntity&) { return true; }
    virtual void VisitLeave (const LabelEntity&) {}
    virtual bool VisitEnter (const NamedUnit&) { return true; }
    virtual void VisitLeave (const NamedUnit&) {}
    virtual bool VisitEnter (const SiUnit&) { return true; }
    virtual void VisitLeave (const SiUnit&) {}
    virtual bool VisitEnter (const LengthUnit&) { return true; }
    virtual void VisitLeave (const LengthUnit&) {}
    virtual bool VisitEnter (const CombinedNamedUnit&) { return true; }
    virtual void VisitLeave (const CombinedNamedUnit&) {}
    virtual bool VisitEnter (const GenericEntity&) { return true; }
    virtual void VisitLeave (const GenericEntity&) {}
    virtual bool VisitEnter (const GenericComplex&) { return true; }
    virtual void VisitLeave (const GenericComplex&) {}
};

// The cast is not checked at run time, so the caller must pass an object that really derives from
// Visitor; anything else is undefined behaviour.
inline void Entity::Accept (vi::P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const
{
    // Only visitors of this schema walk its entities.
    AcceptTest (static_cast<Visitor&> (theVisitor), theWithSupertypes);
}

// Visiting: enter, referenced instances (when entered), leave.
template <typename T, typename F>
inline void Visit (Visitor& theVisitor, const T& theEntity, F theReferences)
{
    // The return value decides about the references only. VisitLeave follows in either case, so a
    // visitor must not take it as a sign that the references were walked.
    if (theVisitor.VisitEnter (theEntity)) {
        theReferences();
    }
    theVisitor.VisitLeave (theEntity);
}

inline void VisitRef (Visitor& theVisitor, const vi::P21Schema_BaseEntity* theEntity)
{
    // Null stands for an attribute that was unset in the file or has been cleared. No record of
    // visited entities is kept, so a visitor that enters everything has to return false for an
    // entity it has already seen, or a circle of references recurses without end.
    if (theEntity) {
        theEntity->Accept (theVisitor, true);
    }
}

// The supertypes flag is ignored here and in the other overrides. Whether inherited attributes are
// written depends on the flag the WriteDispatcher was constructed with.
inline void RepresentationItem::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void CartesianPoint::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void Direction::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void Vector::AcceptTest (Visitor& v, bool) const
{
    Visit (v, *this, [&] { VisitRef (v, orientation.get()); });
}
inline void Axis2Placement3d::AcceptTest (Visitor& v, bool) const
{
    Visit (v, *this, [&] {
        VisitRef (v, location.get());
        if (axis.IsSet) { VisitRef (v, axis.Value.get()); }
        if (ref_direction.IsSet) { VisitRef (v, ref_direction.Value.get()); }
    });
}
inline void TaggedItem::AcceptTest (Visitor& v, bool) const
{
    Visit (v, *this, [&] {
        // A select without an entity gives null here, which VisitRef skips.
        VisitRef (v, value.myEntity.get());
        for (const boost::intrusive_ptr<RepresentationItem>& anItem : items) { VisitRef (v, anItem.get()); }
    });
}
inline void LengthMeasureEntity::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void LabelEntity::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void NamedUnit::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [&] { VisitRef (v, dimensions.get()); }); }
inline void SiUnit::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [&] { VisitRef (v, dimensions.get()); }); }
inline void LengthUnit::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [&] { VisitRef (v, dimensions.get()); }); }
inline void CombinedNamedUnit::AcceptTest (Visitor& v, bool) const
{
    Visit (v, *this, [&] {
        VisitRef (v, dimensions.get());
        // The qualified name selects the walk over the parts. A plain Accept would be ambiguous,
        // as both base classes bring a function of that name.
        P21Schema_CombinedEntity::Accept (v);
    });
}
// References of a generic record are not followed; a visitor interested in them reads refs in its
// VisitEnter.
inline void GenericEntity::AcceptTest (Visitor& v, bool) const { Visit (v, *this, [] {}); }
inline void GenericComplex::AcceptTest (Visitor& v, bool) const
{
    Visit (v, *this, [&] { P21Schema_CombinedEntity::Accept (v); });
}

// =======================================================================
// Reading
// =======================================================================

//! Number of elements of the list that theText begins inside, so that a
//! list is allocated once, at its size.
inline size_t CountElements (const boost::string_view& theText)
{
    // Starts at one because n elements have n - 1 commas between them. For "1.,(2.,3.),4.)," the
    // commas at depth 0 are those after "1." and after the inner list, so the result is 3. Empty
    // text also gives 1, which is harmless because the result is used to reserve space.
    size_t aCount = 1;
    int aDepth = 0;
    const char* anEnd = theText.data() + theText.size();
    for (const char* p = theText.data(); p < anEnd;) {
        const char c = *p;
        if (c == '(') {
            ++aDepth;
        } else if (c == ')') {
            // A depth below zero means the parenthesis that closes the surrounding list; what
            // follows belongs to other values.
            if (--aDepth < 0) {
                break;
            }
        } else if (c == ',' && aDepth == 0) {
            ++aCount;
        }
        // A quoted string is stepped over as a whole, so commas and parentheses inside it are not
        // counted.
        p = c == '\'' ? vi::P21RM_ParserHelper::StepOver (p, anEnd) : p + 1;
    }
    return aCount;
}

//! The list rule of generated readers: "(", elements, ")", separator.
template <typename C, typename F>
inline void ReadList (boost::string_view& theText, C& theList, F theElement)
{
    // The value type must be default-constructible, because an unset element is stored as a
    // default value.
    typedef typename C::value_type T;
    if (theText.empty()) {
        return;
    }
    // Drops the "(" without testing for it; the caller has to pass a view that begins with the
    // list. The list should arrive empty too, since its emptiness is what marks "()" further down.
    theText.remove_prefix (1);
    if (!theText.empty() && theText.front() != ',' && theText.front() != ')') {
        theList.reserve (theList.size() + CountElements (theText));
        // An element reader consumes its value and the one character after it, so the last element
        // also takes the list's ")". In "(1.,2.),#7" the elements take "1.," and "2.)", and the
        // front is then the "," behind the list. No element begins with "," or ")", so either one
        // means that the list has ended.
        while (!theText.empty() && theText.front() != ',' && theText.front() != ')') {
            T aValue {};
            // An unset element still gets a place, so later elements keep their positions. For a
            // list of references that place holds a null pointer.
            if (!vi::P21RM_ParserHelper::SkipIfEmpty (theText)) {
                theElement (theText, aValue);
            }
            theList.push_back (std::move (aValue));
        }
    }
    // In "()" no element was there to take the ")", so it is removed here. The removal after it
    // then drops the separator, as for a list with elements.
    if (theList.empty() && !theText.empty()) {
        theText.remove_prefix (1);
    }
    // At the end of the text there may be no separator left, and remove_prefix on an empty view is
    // not allowed.
    if (!theText.empty()) {
        theText.remove_prefix (1);
    }
}

inline void ReadReal (boost::string_view& theText, double& theValue)
{
    // Gives ParseReal a plain function form that can be handed to ReadList as its element reader.
    vi::P21RM_ParserHelper::ParseReal (theText, theValue);
}

// Declared ahead for ReadGenericValues. The default depth of 0 stands here and must not be
// repeated at the definition.
inline void ReadGeneric (boost::string_view& theText, const vi::P21RM_ParserContext& theContext, GenericEntity& theEntity,
                         unsigned theDepth = 0);

//! Lists and typed values deeper than this are skipped, as the real
//! readers do: a hostile file must not reach the end of the stack.
const unsigned THE_MAX_GENERIC_DEPTH = 100;

//! Moves theText past the value at its front and its separator, without
//! reading it; linear in the value's length.
inline void SkipGeneric (boost::string_view& theText)
{
    // Works without recursion, so it can pass over nesting of any depth; that is why ReadGeneric
    // switches to it at its limit.
    const char* anEnd = theText.data() + theText.size();
    const char* p = theText.data();
    int aDepth = 0;
    while (p < anEnd) {
        const char c = *p;
        // The position moves on before the character is examined, so a break below leaves it
        // already behind that character. For the plain value "5,3" the loop ends on the comma and
        // leaves "3".
        p = c == '\'' ? vi::P21RM_ParserHelper::StepOver (p, anEnd) : p + 1;
        if (c == '(') {
            ++aDepth;
        } else if (c == ')') {
            if (aDepth == 0) {
                break; // the separator after a plain value
            }
            if (--aDepth == 0) {
                // For "(1,(2)),3" the depth returns to 0 at the second ")". The position is then
                // at the comma behind the list, which is skipped as well, leaving "3".
                p += p < anEnd ? 1 : 0; // the separator after a list or typed value
                break;
            }
        } else if (c == ',' && aDepth == 0) {
            break;
        }
    }
    // If the text ends before the value is complete, the whole rest is consumed and the view
    // becomes empty.
    theText.remove_prefix (static_cast<size_t> (p - theText.data()));
}

//! Reads values up to the end of the text or of a part of a complex instance.
inline void ReadGenericValues (boost::string_view& theText, const vi::P21RM_ParserContext& theContext,
                               GenericEntity& theEntity)
{
    // Only this part's values: counting to the end of the text would make a
    // complex instance of many parts quadratic.
    theEntity.items.reserve (theEntity.items.size() + CountElements (theText) + 1);
    // The test for ")" covers a record or part without values, such as "LENGTH_UNIT()", for which
    // count stays 0.
    while (!theText.empty() && theText.front() != ')') {
        const size_t aBefore = theText.size();
        ReadGeneric (theText, theContext, theEntity);
        // Counted before the progress test, because ReadGeneric has added an item even when it
        // consumed nothing; count and items stay in step.
        ++theEntity.count;
        // A value that moves the view nowhere would be read again forever.
        if (theText.size() == aBefore) {
            break;
        }
        // Looks at the last character consumed, which exists because the view has just moved. In
        // "1.,2.)SI_UNIT(" reading "2." also takes the ")", leaving "SI_UNIT(" in front; without
        // this test the next part's keyword would be read as a typed value of this one.
        if (theText.data()[-1] == ')') {
            break; // the end of a part of a complex instance
        }
    }
}

inline void AddText (GenericEntity& theEntity, GenericItem& theItem, const char* theText, size_t theLength)
{
    // The offset has to be taken before the append, while the size still marks where the new text
    // will begin.
    theItem.index = static_cast<uint32_t> (theEntity.texts.size());
    theItem.length = static_cast<uint32_t> (theLength);
    theEntity.texts.append (theText, theLength);
}

inline void ReadGeneric (boost::string_view& theText, const vi::P21RM_ParserContext& theContext, GenericEntity& theEntity,
                         unsigned theDepth)
{
    // The slot is claimed before any nested value is read, so that a list or typed value stands
    // ahead of its content. With empty text it remains an Unset item.
    theEntity.items.emplace_back();
    // An index and not a reference: nested calls append to the same vector and may move its
    // elements.
    const size_t aSlot = theEntity.items.size() - 1;
    if (theText.empty()) {
        return;
    }
    GenericItem anItem;
    const char c = theText.front();
    // The value is kept as Unset, so it is written back as "$" and the values after it keep their
    // positions.
    if (theDepth >= THE_MAX_GENERIC_DEPTH) {
        anItem.type = GenericItem::Unset;
        SkipGeneric (theText);
    } else if (c == '$' || c == '*') {
        anItem.type = c == '$' ? GenericItem::Unset : GenericItem::Derived;
        vi::P21RM_ParserHelper::SkipIfEmpty (theText);
    } else if (c == '#') {
        anItem.type = GenericItem::Reference;
        // The index is taken first, as the new element will be the last one of refs.
        anItem.index = static_cast<uint32_t> (theEntity.refs.size());
        theEntity.refs.emplace_back();
        vi::P21RM_ParserHelper::ParseEntity (theText, theEntity.refs.back(), theContext);
    } else if (c == '\'') {
        anItem.type = GenericItem::String;
        Text aValue;
        vi::P21RM_ParserHelper::ParseImpl (theText, aValue, theContext);
        AddText (theEntity, anItem, aValue.data(), aValue.size());
    } else if (c == '.') {
        anItem.type = GenericItem::Literal;
        // For ".T.," the closing point is at 2, so the one character "T" is stored and reading
        // goes on from offset 3. The points are left out and WriteGeneric adds them again. Without
        // a closing point the rest of the text becomes the literal.
        const size_t aClose = theText.find ('.', 1);
        const size_t anEnd = aClose == boost::string_view::npos ? theText.size() : aClose;
        AddText (theEntity, anItem, theText.data() + 1, anEnd - 1);
        vi::P21RM_ParserHelper::ConsumeSource (theText, theText.data() + std::min (anEnd + 1, theText.size()));
    } else if (c == '(') {
        // The list rule of generated readers: "(", elements, ")", separator.
        anItem.type = GenericItem::List;
        theText.remove_prefix (1);
        // Nested calls add their items directly behind this list's slot, and each direct element
        // raises the length by one, whatever it contains itself.
        while (!theText.empty() && theText.front() != ',' && theText.front() != ')') {
            ReadGeneric (theText, theContext, theEntity, theDepth + 1);
            ++anItem.length;
        }
        // As in ReadList: an empty list still has its ")" in front, while otherwise the last
        // element has taken it.
        if (anItem.length == 0 && !theText.empty()) {
            theText.remove_prefix (1);
        }
        if (!theText.empty()) {
            theText.remove_prefix (1);
        }
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        anItem.type = GenericItem::Typed;
        Text aKeyword;
        vi::P21RM_ParserHelper::ParseName (theText, aKeyword);
        AddText (theEntity, anItem, aKeyword.data(), aKeyword.size());
        // The inner value takes the ")" of the typed value as its separator, so one more character
        // has to go. In "LABEL('x'),5" the inner read consumes "'x')", the removal drops the
        // comma, and "5" is left.
        ReadGeneric (theText, theContext, theEntity, theDepth + 1);
        if (!theText.empty()) {
            theText.remove_prefix (1);
        }
    } else {
        size_t anEnd = 0;
        bool isReal = false;
        // This scan only decides the type, and the parse functions then read the number from the
        // start. "12" becomes an Integer, while "12." and "1E3" become Reals, so that each is
        // formatted again as its own kind.
        while (anEnd < theText.size() && std::strchr ("+-0123456789.eE", theText[anEnd])) {
            isReal = isReal || theText[anEnd] == '.' || theText[anEnd] == 'e' || theText[anEnd] == 'E';
            ++anEnd;
        }
        if (isReal) {
            anItem.type = GenericItem::Real;
            vi::P21RM_ParserHelper::ParseReal (theText, anItem.real);
        } else {
            anItem.type = GenericItem::Integer;
            // Makes integer the active member of the union before it is passed on by reference.
            anItem.integer = 0;
            vi::P21RM_ParserHelper::ParseInteger (theText, anItem.integer);
        }
    }
    // Stored last, when the length of a list is known and nested reading can no longer move the
    // vector.
    theEntity.items[aSlot] = anItem;
}

//! Driver of a keyword read generically.
class GenericDriver : public vi::P21RM_Driver<GenericEntity>
{
public:
    // The keyword is stored in the driver once and shared by the entities it creates.
    explicit GenericDriver (const std::string& theKeyword) : myKeyword (theKeyword.c_str()) {}

    vi::P21Schema_EntityPtr NewEmpty() const override
    {
        boost::intrusive_ptr<GenericEntity> anEntity (new GenericEntity());
        // Ties the entity's lifetime to this driver, and so to the table that owns the driver: a
        // generic entity must not be written after the Schema is gone.
        anEntity->keyword = &myKeyword;
        return anEntity;
    }

    void Paste (boost::string_view& theText, vi::P21Schema_BaseEntity& theEntity,
                const vi::P21RM_ParserContext& theContext, bool) const override
    {
        // The cast throws std::bad_cast if the entity did not come from a driver for
        // GenericEntity.
        ReadGenericValues (theText, theContext, dynamic_cast<GenericEntity&> (theEntity));
    }

private:
    Text myKeyword;
};

//! Driver of complex instances read generically: every part an entity.
class GenericComplexDriver : public vi::P21RM_Driver<GenericComplex>
{
public:
    void Paste (boost::string_view& theText, vi::P21Schema_BaseEntity& theEntity,
                const vi::P21RM_ParserContext& theContext, bool) const override
    {
        static const vi::P21RM_ParserHelper::KeywordSet THE_NO_BASES;
        GenericComplex& aComplex = dynamic_cast<GenericComplex&> (theEntity);
        // The object is passed twice, once as the entity to fill and once as the holder of the
        // parts. With no base keywords nothing is read into the object itself.
        vi::P21RM_ParserHelper::ParseCombined (theText, aComplex, aComplex, THE_NO_BASES, theContext);
    }
};

//! Driver of a typed value "KEYWORD(value)".
template <typename T>
class ValueDriver : public vi::P21RM_ValueEntityDriver<T>
{
};

//! Driver of the combined named unit.
class CombinedNamedUnitDriver : public vi::P21RM_Driver<CombinedNamedUnit>
{
public:
    void Paste (boost::string_view& theText, vi::P21Schema_BaseEntity& theEntity,
                const vi::P21RM_ParserContext& theContext, bool) const override
    {
        CombinedNamedUnit& aUnit = dynamic_cast<CombinedNamedUnit&> (theEntity);
        // Same call as for a generic complex instance, but the keywords in Bases are filled into
        // the unit's own attributes.
        vi::P21RM_ParserHelper::ParseCombined (theText, aUnit, aUnit, CombinedNamedUnit::Bases(), theContext);
    }

    bool ReadsParts() const override { return true; }
};

// =======================================================================
// Writing
// =======================================================================

//! Writes the value at theIndex; returns the index after it.
inline size_t WriteGeneric (const GenericEntity& theEntity, size_t theIndex, Text& theOut,
                            const vi::P21WM_FormatterContext& theContext)
{
    // Nothing is written when the items run out, and the index returned is unchanged.
    if (theIndex >= theEntity.items.size()) {
        return theIndex;
    }
    // The index moves past the item at once, so a list or typed value continues with its first
    // nested item.
    const GenericItem& anItem = theEntity.items[theIndex++];
    switch (anItem.type) {
        case GenericItem::Unset:     theOut.push_back ('$'); break;
        case GenericItem::Derived:   theOut.push_back ('*'); break;
        case GenericItem::Reference: vi::P21WM_FormatterHelper::Format (theEntity.refs[anItem.index], theOut, theContext); break;
        case GenericItem::String:
            theOut.push_back ('\'');
            // The text goes out as it was stored, with just the quotes added.
            theOut.append (theEntity.texts, anItem.index, anItem.length);
            theOut.push_back ('\'');
            break;
        case GenericItem::Literal:
            theOut.push_back ('.');
            theOut.append (theEntity.texts, anItem.index, anItem.length);
            theOut.push_back ('.');
            break;
        case GenericItem::Real:      vi::P21WM_FormatterHelper::Format (anItem.real, theOut, theContext); break;
        case GenericItem::Integer:   vi::P21WM_FormatterHelper::Format (anItem.integer, theOut, theContext); break;
        case GenericItem::List:
            theOut.push_back ('(');
            for (uint32_t i = 0; i < anItem.length; ++i) {
                if (i != 0) { theOut.push_back (','); }
                // Each call returns the index behind everything the element contained, which is
                // how the next element is found. For List(2), 1, List(2), 2, 3 starting at index
                // 0, the elements start at 1 and 2, and the result is 5.
                theIndex = WriteGeneric (theEntity, theIndex, theOut, theContext);
            }
            theOut.push_back (')');
            break;
        case GenericItem::Typed:
            theOut.append (theEntity.texts, anItem.index, anItem.length);
            theOut.push_back ('(');
            theIndex = WriteGeneric (theEntity, theIndex, theOut, theContext);
            theOut.push_back (')');
            break;
    }
    return theIndex;
}

template <typename T, typename F>
inline void WriteList (Text& theOut, const std::vector<T, velto::Base_Allocator<T> >& theList, F theElement)
{
    // The element writer must append to this same text, because the commas between elements are
    // placed here.
    theOut.push_back ('(');
    for (const T& anItem : theList) {
        theElement (anItem);
        theOut.push_back (',');
    }
    if (theList.empty()) {
        theOut.push_back (')');
    } else {
        // Each element was followed by a comma, and the last one is turned into the closing
        // parenthesis: "(1.,2.," becomes "(1.,2.)". An empty list needs its own branch, as there
        // the last character is the "(".
        theOut.back() = ')';
    }
}

} // namespace P21TestSchema

// The generated part of the schema: attribute readers and writers.
namespace velto {
namespace internal {

// The specialisations for base classes stand before those of derived classes, because an explicit
// specialisation has to be declared before code that would instantiate it. They are inline because
// a full specialisation in a header is an ordinary function and would otherwise be defined once
// per including source.
template <>
inline void P21RM_EntityDriver<P21TestSchema::RepresentationItem>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool) const
{
    P21TestSchema::RepresentationItem& anEntity = dynamic_cast<P21TestSchema::RepresentationItem&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseImpl (theText, anEntity.name, theContext);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::CartesianPoint>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    // A simple record carries the inherited attributes in front of its own, as in
    // "CARTESIAN_POINT('p',(0.,1.,2.))". A part of a complex instance carries only its own, and is
    // read with the flag false.
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::RepresentationItem>().Paste (theText, theEntity, theContext, true);
    }
    // The cast comes after the supertype's Paste, but both work on the same object; the
    // supertype's driver just sees it through its base class.
    P21TestSchema::CartesianPoint& anEntity = dynamic_cast<P21TestSchema::CartesianPoint&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21TestSchema::ReadList (theText, anEntity.coordinates, P21TestSchema::ReadReal);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::Direction>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::RepresentationItem>().Paste (theText, theEntity, theContext, true);
    }
    P21TestSchema::Direction& anEntity = dynamic_cast<P21TestSchema::Direction&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21TestSchema::ReadList (theText, anEntity.direction_ratios, P21TestSchema::ReadReal);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::Vector>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::RepresentationItem>().Paste (theText, theEntity, theContext, true);
    }
    P21TestSchema::Vector& anEntity = dynamic_cast<P21TestSchema::Vector&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseEntity (theText, anEntity.orientation, theContext);
    }
    // An unset magnitude is not remembered as such: it becomes 0.0 and is written as a number.
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
        anEntity.magnitude = 0.0;
    } else {
        P21RM_ParserHelper::ParseReal (theText, anEntity.magnitude);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::Axis2Placement3d>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::RepresentationItem>().Paste (theText, theEntity, theContext, true);
    }
    P21TestSchema::Axis2Placement3d& anEntity = dynamic_cast<P21TestSchema::Axis2Placement3d&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseEntity (theText, anEntity.location, theContext);
    }
    // The two directions are handled in the order of the record, axis first, and the writer uses
    // the same order. IsSet tells that the file gave something other than an empty value here, not
    // that Value is non-null.
    for (P21TestSchema::Optional<boost::intrusive_ptr<P21TestSchema::Direction> >* anOptional
         : { &anEntity.axis, &anEntity.ref_direction }) {
        if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
            P21RM_ParserHelper::ParseEntity (theText, anOptional->Value, theContext);
            anOptional->IsSet = true;
        }
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::TaggedItem>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::RepresentationItem>().Paste (theText, theEntity, theContext, true);
    }
    // The order of the statements is the order of the attributes and has to match PasteFields. In
    // "TAGGED_ITEM('n',.T.,.BETA.,3,LABEL('x'),(#1),$,((1.,2.),(3.)),())" the supertype takes 'n',
    // count becomes 3, note stays unset, matrix gets rows of two and one numbers, and values stays
    // empty.
    P21TestSchema::TaggedItem& e = dynamic_cast<P21TestSchema::TaggedItem&> (theEntity);
    // For these three attributes an empty value is replaced by the default, so a "$" is not
    // preserved when the item is written again.
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) { e.flag = false; } else { P21RM_ParserHelper::ParseImpl (theText, e.flag, theContext); }
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) { e.kind = P21TestSchema::Kind_Alpha; } else { P21RM_EnumDriver<P21TestSchema::Kind>::Paste (theText, e.kind); }
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) { e.count = 0; } else { P21RM_ParserHelper::ParseInteger (theText, e.count); }
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) { P21RM_ParserHelper::ParseImpl (theText, e.value, theContext); }
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21TestSchema::ReadList (theText, e.items, [&] (boost::string_view& theRest, boost::intrusive_ptr<P21TestSchema::RepresentationItem>& theItem) {
            P21RM_ParserHelper::ParseEntity (theRest, theItem, theContext);
        });
    }
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseImpl (theText, e.note.Value, theContext);
        e.note.IsSet = true;
    }
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        // The inner call consumes a row and the character behind it, just as a number reader does
        // for a number. For "((1.,2.),(3.))," the rows take "(1.,2.)," and "(3.))", and the outer
        // call then drops the final comma.
        P21TestSchema::ReadList (theText, e.matrix, [] (boost::string_view& theRest, P21TestSchema::RealList& theRow) {
            P21TestSchema::ReadList (theRest, theRow, P21TestSchema::ReadReal);
        });
    }
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21TestSchema::ReadList (theText, e.values, [&] (boost::string_view& theRest, P21TestSchema::ValueSelect& theItem) {
            P21RM_ParserHelper::ParseImpl (theRest, theItem, theContext);
        });
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::NamedUnit>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool) const
{
    P21TestSchema::NamedUnit& e = dynamic_cast<P21TestSchema::NamedUnit&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseEntity (theText, e.dimensions, theContext);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::SiUnit>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    // "SI_UNIT(*,.MILLI.,.METRE.)" as a simple record begins with the inherited dimensions; the
    // part "SI_UNIT(.MILLI.,.METRE.)" begins with the prefix. With the wrong flag each token would
    // land in the neighbouring attribute.
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::NamedUnit>().Paste (theText, theEntity, theContext, true);
    }
    P21TestSchema::SiUnit& e = dynamic_cast<P21TestSchema::SiUnit&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_EnumDriver<P21TestSchema::Prefix>::Paste (theText, e.prefix.Value);
        e.prefix.IsSet = true;
    }
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
        e.unit_name = P21TestSchema::UnitName_Metre;
    } else {
        P21RM_EnumDriver<P21TestSchema::UnitName>::Paste (theText, e.unit_name);
    }
}

template <>
inline void P21RM_EntityDriver<P21TestSchema::LengthUnit>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool theWithSupertypes) const
{
    // With the flag false nothing is read and the view is left as it was, which fits a part
    // without attributes.
    if (theWithSupertypes) {
        P21RM_EntityDriver<P21TestSchema::NamedUnit>().Paste (theText, theEntity, theContext, true);
    }
}

// The view has to begin at the value itself, not at the keyword in front of it.
template <>
inline void P21RM_ValueEntityDriver<P21TestSchema::LengthMeasureEntity>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext&, bool) const
{
    P21TestSchema::LengthMeasureEntity& e = dynamic_cast<P21TestSchema::LengthMeasureEntity&> (theEntity);
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
        e.myValue = 0.0;
    } else {
        P21RM_ParserHelper::ParseReal (theText, e.myValue);
    }
}

template <>
inline void P21RM_ValueEntityDriver<P21TestSchema::LabelEntity>::Paste (
    boost::string_view& theText, P21Schema_BaseEntity& theEntity, const P21RM_ParserContext& theContext, bool) const
{
    P21TestSchema::LabelEntity& e = dynamic_cast<P21TestSchema::LabelEntity&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseImpl (theText, e.myValue, theContext);
    }
}

template <>
inline const P21RM_EnumGrammar<P21TestSchema::Kind>& P21RM_EnumGrammar<P21TestSchema::Kind>::Global()
{
    // The tokens stand without the points that enclose them in a file. The table is built on the
    // first call, and the language guarantees that this happens once even if several threads
    // arrive together.
    static const P21RM_EnumGrammar<P21TestSchema::Kind> THE_GRAMMAR {
        { "ALPHA", P21TestSchema::Kind_Alpha }, { "BETA", P21TestSchema::Kind_Beta }, { "GAMMA", P21TestSchema::Kind_Gamma } };
    return THE_GRAMMAR;
}

template <>
inline const P21RM_EnumGrammar<P21TestSchema::Prefix>& P21RM_EnumGrammar<P21TestSchema::Prefix>::Global()
{
    static const P21RM_EnumGrammar<P21TestSchema::Prefix> THE_GRAMMAR {
        { "KILO", P21TestSchema::Prefix_Kilo }, { "MILLI", P21TestSchema::Prefix_Milli }, { "MICRO", P21TestSchema::Prefix_Micro } };
    return THE_GRAMMAR;
}

template <>
inline const P21RM_EnumGrammar<P21TestSchema::UnitName>& P21RM_EnumGrammar<P21TestSchema::UnitName>::Global()
{
    static const P21RM_EnumGrammar<P21TestSchema::UnitName> THE_GRAMMAR {
        { "METRE", P21TestSchema::UnitName_Metre }, { "RADIAN", P21TestSchema::UnitName_Radian },
        { "STERADIAN", P21TestSchema::UnitName_Steradian }, { "GRAM", P21TestSchema::UnitName_Gram } };
    return THE_GRAMMAR;
}

template <>
inline const P21WM_EnumGrammar<P21TestSchema::Kind>& P21WM_EnumGrammar<P21TestSchema::Kind>::Global()
{
    // The reverse of the reading table for the same type; the two must hold the same pairs, or a
    // value changes when a file is written and read again.
    static const P21WM_EnumGrammar<P21TestSchema::Kind> THE_GRAMMAR {
        { P21TestSchema::Kind_Alpha, "ALPHA" }, { P21TestSchema::Kind_Beta, "BETA" }, { P21TestSchema::Kind_Gamma, "GAMMA" } };
    return THE_GRAMMAR;
}

template <>
inline const P21WM_EnumGrammar<P21TestSchema::Prefix>& P21WM_EnumGrammar<P21TestSchema::Prefix>::Global()
{
    static const P21WM_EnumGrammar<P21TestSchema::Prefix> THE_GRAMMAR {
        { P21TestSchema::Prefix_Kilo, "KILO" }, { P21TestSchema::Prefix_Milli, "MILLI" }, { P21TestSchema::Prefix_Micro, "MICRO" } };
    return THE_GRAMMAR;
}

template <>
inline const P21WM_EnumGrammar<P21TestSchema::UnitName>& P21WM_EnumGrammar<P21TestSchema::UnitName>::Global()
{
    static const P21WM_EnumGrammar<P21TestSchema::UnitName> THE_GRAMMAR {
        { P21TestSchema::UnitName_Metre, "METRE" }, { P21TestSchema::UnitName_Radian, "RADIAN" },
        { P21TestSchema::UnitName_Steradian, "STERADIAN" }, { P21TestSchema::UnitName_Gram, "GRAM" } };
    return THE_GRAMMAR;
}

// Writers: no supertypes but where a class has one.
template <> inline void P21WM_EntityDriver<P21TestSchema::RepresentationItem>::PasteParents() {}
// Writes the class's own attributes, with no comma before the first or after the last; Record adds
// the one that separates inherited from own attributes.
template <> inline void P21WM_EntityDriver<P21TestSchema::RepresentationItem>::PasteFields()
{
    P21WM_FormatterHelper::Format (myEntity.name, myOut, myContext);
}

template <> inline void P21WM_EntityDriver<P21TestSchema::CartesianPoint>::PasteParents()
{
    // Calling just PasteFields is enough because RepresentationItem has no parents of its own. A
    // class one level further down would first have to write the parents of its base, then a
    // comma.
    P21WM_EntityDriver<P21TestSchema::RepresentationItem> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::CartesianPoint>::PasteFields()
{
    P21TestSchema::WriteList (myOut, myEntity.coordinates, [&] (double theValue) { P21WM_FormatterHelper::Format (theValue, myOut, myContext); });
}

template <> inline void P21WM_EntityDriver<P21TestSchema::Direction>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::RepresentationItem> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::Direction>::PasteFields()
{
    P21TestSchema::WriteList (myOut, myEntity.direction_ratios, [&] (double theValue) { P21WM_FormatterHelper::Format (theValue, myOut, myContext); });
}

template <> inline void P21WM_EntityDriver<P21TestSchema::Vector>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::RepresentationItem> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::Vector>::PasteFields()
{
    P21WM_FormatterHelper::Format (myEntity.orientation, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.magnitude, myOut, myContext);
}

template <> inline void P21WM_EntityDriver<P21TestSchema::Axis2Placement3d>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::RepresentationItem> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::Axis2Placement3d>::PasteFields()
{
    P21WM_FormatterHelper::Format (myEntity.location, myOut, myContext);
    for (const P21TestSchema::Optional<boost::intrusive_ptr<P21TestSchema::Direction> >* anOptional
         : { &myEntity.axis, &myEntity.ref_direction }) {
        // The comma goes in front, since location has already been written. An unset direction
        // still needs its "$", because attributes are recognised by position alone.
        myOut.push_back (',');
        if (anOptional->IsSet) {
            P21WM_FormatterHelper::Format (anOptional->Value, myOut, myContext);
        } else {
            myOut.push_back ('$');
        }
    }
}

template <> inline void P21WM_EntityDriver<P21TestSchema::TaggedItem>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::RepresentationItem> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::TaggedItem>::PasteFields()
{
    // Follows the statement order of the reading Paste for TaggedItem; moving an attribute means
    // changing both.
    const P21TestSchema::TaggedItem& e = myEntity;
    P21WM_FormatterHelper::Format (e.flag, myOut, myContext);
    myOut.push_back (',');
    P21WM_EnumDriver<P21TestSchema::Kind> (myOut, myContext, e.kind).Paste();
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (e.count, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (e.value, myOut, myContext);
    myOut.push_back (',');
    P21TestSchema::WriteList (myOut, e.items, [&] (const boost::intrusive_ptr<P21TestSchema::RepresentationItem>& theItem) {
        P21WM_FormatterHelper::Format (theItem, myOut, myContext);
    });
    myOut.push_back (',');
    if (e.note.IsSet) {
        P21WM_FormatterHelper::Format (e.note.Value, myOut, myContext);
    } else {
        myOut.push_back ('$');
    }
    myOut.push_back (',');
    // The rows use the same list writer on the same text, so a row's ")" is followed by the comma
    // that the outer list adds.
    P21TestSchema::WriteList (myOut, e.matrix, [&] (const P21TestSchema::RealList& theRow) {
        P21TestSchema::WriteList (myOut, theRow, [&] (double theValue) { P21WM_FormatterHelper::Format (theValue, myOut, myContext); });
    });
    myOut.push_back (',');
    P21TestSchema::WriteList (myOut, e.values, [&] (const P21TestSchema::ValueSelect& theItem) {
        P21WM_FormatterHelper::Format (theItem, myOut, myContext);
    });
}

template <> inline void P21WM_EntityDriver<P21TestSchema::NamedUnit>::PasteParents() {}
template <> inline void P21WM_EntityDriver<P21TestSchema::NamedUnit>::PasteFields()
{
    P21WM_FormatterHelper::Format (myEntity.dimensions, myOut, myContext);
}

template <> inline void P21WM_EntityDriver<P21TestSchema::SiUnit>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::NamedUnit> (myOut, myContext, myEntity).PasteFields();
}
template <> inline void P21WM_EntityDriver<P21TestSchema::SiUnit>::PasteFields()
{
    // Unlike the prefix, the unit name has no unset state and is written even if the file had "$"
    // there.
    if (myEntity.prefix.IsSet) {
        P21WM_EnumDriver<P21TestSchema::Prefix> (myOut, myContext, myEntity.prefix.Value).Paste();
    } else {
        myOut.push_back ('$');
    }
    myOut.push_back (',');
    P21WM_EnumDriver<P21TestSchema::UnitName> (myOut, myContext, myEntity.unit_name).Paste();
}

template <> inline void P21WM_EntityDriver<P21TestSchema::LengthUnit>::PasteParents()
{
    P21WM_EntityDriver<P21TestSchema::NamedUnit> (myOut, myContext, myEntity).PasteFields();
}
// Empty on purpose of the format: the class has nothing to add, and Record removes the comma it
// had placed after the inherited attribute.
template <> inline void P21WM_EntityDriver<P21TestSchema::LengthUnit>::PasteFields() {}

} // namespace internal
} // namespace velto

namespace P21TestSchema {

//! The writer dispatcher of the test schema.
class WriteDispatcher : public Visitor, public vi::P21WM_DriverDispatcher
{
public:
    // The flag is true for a whole record and false for a part of a complex instance, which shows
    // just its own attributes.
    WriteDispatcher (Text& theOut, const vi::P21WM_FormatterContext& theContext, bool theWithSupertypes)
    : vi::P21WM_DriverDispatcher (theOut, theContext, theWithSupertypes) {}

    using Visitor::VisitEnter;

    // T must be the exact class of the entity, since it chooses both the keyword and the driver.
    // That is why each class below has its own VisitEnter, even though the bodies look alike.
    template <typename T>
    bool Record (const T& theEntity)
    {
        Text& anOut = *myOut;
        anOut.append (T::KEYWORD);
        anOut.push_back ('(');
        vi::P21WM_EntityDriver<T> aDriver (anOut, *myContext, theEntity);
        if (myWithSupertypes) {
            // Comparing lengths shows whether the parents wrote anything. A NAMED_UNIT has none,
            // and a comma there would put an empty attribute in front of its first one.
            const size_t aLength = anOut.size();
            aDriver.PasteParents();
            if (anOut.size() > aLength) {
                anOut.push_back (',');
            }
        }
        aDriver.PasteFields();
        // Catches a class without own attributes: "LENGTH_UNIT(#5," becomes "LENGTH_UNIT(#5" and
        // is then closed.
        if (anOut.back() == ',') {
            anOut.pop_back();
        }
        anOut.push_back (')');
        // False keeps Visit from walking on into the referenced entities, whose text would
        // otherwise be appended behind this record.
        return false;
    }

    bool VisitEnter (const RepresentationItem& e) override { return Record (e); }
    bool VisitEnter (const CartesianPoint& e) override { return Record (e); }
    bool VisitEnter (const Direction& e) override { return Record (e); }
    bool VisitEnter (const Vector& e) override { return Record (e); }
    bool VisitEnter (const Axis2Placement3d& e) override { return Record (e); }
    bool VisitEnter (const TaggedItem& e) override { return Record (e); }
    bool VisitEnter (const NamedUnit& e) override { return Record (e); }
    bool VisitEnter (const SiUnit& e) override { return Record (e); }
    bool VisitEnter (const LengthUnit& e) override { return Record (e); }

    // Typed values do not go through Record, which needs a P21WM_EntityDriver specialisation; here
    // the keyword and the value are written directly.
    bool VisitEnter (const LengthMeasureEntity& e) override
    {
        myOut->append ("LENGTH_MEASURE(");
        vi::P21WM_FormatterHelper::Format (e.myValue, *myOut, *myContext);
        myOut->push_back (')');
        return false;
    }

    bool VisitEnter (const LabelEntity& e) override
    {
        myOut->append ("LABEL(");
        vi::P21WM_FormatterHelper::Format (e.myValue, *myOut, *myContext);
        myOut->push_back (')');
        return false;
    }

    // An untyped value has no keyword to tell its type, so the bare number is written without
    // parentheses.
    bool VisitEnter (const vi::P21Schema_UnnamedNumericEntity& e) override
    {
        vi::P21WM_FormatterHelper::Format (e.myValue, *myOut, *myContext);
        return false;
    }

    bool VisitEnter (const vi::P21Schema_UnnamedTextEntity& e) override
    {
        vi::P21WM_FormatterHelper::Format (e.myValue, *myOut, *myContext);
        return false;
    }

    bool VisitEnter (const CombinedNamedUnit& e) override
    {
        // AppendParts makes its dispatchers with the flag false, so a complex instance met as a
        // part of another would write nothing.
        if (!myWithSupertypes) {
            return false;
        }
        // Parts in byte order, as complex instances are written.
        std::vector<Text> aParts;
        aParts.emplace_back ("NAMED_UNIT(");
        // PasteFields alone, as inherited attributes are not repeated in the parts: dimensions
        // appear in NAMED_UNIT and not again in SI_UNIT. The driver holds a reference to the last
        // text and is gone before the next emplace_back can move the texts.
        vi::P21WM_EntityDriver<NamedUnit> (aParts.back(), *myContext, e).PasteFields();
        aParts.back().push_back (')');
        aParts.emplace_back ("SI_UNIT(");
        vi::P21WM_EntityDriver<SiUnit> (aParts.back(), *myContext, e).PasteFields();
        aParts.back().push_back (')');
        // With a LENGTH_UNIT part the result is
        // "(LENGTH_UNIT()NAMED_UNIT(#5)SI_UNIT(.MILLI.,.METRE.))".
        AppendParts (e, aParts);
        return false;
    }

    bool VisitEnter (const GenericComplex& e) override
    {
        // Starts empty because a generic complex instance keeps nothing in the object itself; all
        // its text comes from the parts.
        std::vector<Text> aParts;
        AppendParts (e, aParts);
        return false;
    }

    bool VisitEnter (const GenericEntity& e) override
    {
        myOut->append (*e.keyword);
        myOut->push_back ('(');
        size_t anIndex = 0;
        // Runs over the top-level values and not over the items; the index jumps past whatever a
        // value contains.
        for (uint32_t i = 0; i < e.count; ++i) {
            if (i != 0) { myOut->push_back (','); }
            anIndex = WriteGeneric (e, anIndex, *myOut, *myContext);
        }
        myOut->push_back (')');
        return false;
    }

private:
    void AppendParts (const vi::P21Schema_CombinedEntity& theCombined, std::vector<Text>& theParts)
    {
        for (const vi::P21Schema_EntityPtr& aPart : theCombined.myParts) {
            theParts.emplace_back();
            // Each part is written to its own text so that the parts can be sorted afterwards. The
            // false given here is what leaves out inherited attributes; the true passed to Accept
            // has no effect on this schema's entities.
            WriteDispatcher aDispatcher (theParts.back(), *myContext, false);
            aPart->Accept (aDispatcher, true);
        }
        // Sorting whole texts also orders the keywords, because "(" comes before letters, digits
        // and the underscore: "UNIT(" stands before "UNIT_X(". The output thus does not depend on
        // the order in which the parts were read.
        std::sort (theParts.begin(), theParts.end());
        myOut->push_back ('(');
        for (const Text& aPart : theParts) {
            myOut->append (aPart);
        }
        myOut->push_back (')');
    }
};

typedef vi::P21WM_DriverApplierWithVisitorDispatcher<WriteDispatcher> Applier;

//! The HEADER of test files.
class HeaderBuilder : public vi::P21WM_FileHeaderBuilder
{
public:
    explicit HeaderBuilder (const velto::Base_WriterParameters& theParameters) : myParameters (theParameters) {}

    void BuildDescription (vi::P21Schema_FileDescription& theDescription) const override
    {
        theDescription.description.push_back ("test schema");
        theDescription.implementation_level = "2;1";
    }

    void BuildName (const velto::Base_UTF16String& theFileName, vi::P21Schema_FileName& theName) const override
    {
        BuildNameCommon (theFileName, myParameters, theName);
    }

    void BuildSchema (vi::P21Schema_FileSchema& theSchema) const override
    {
        theSchema.schema_identifiers.push_back ("TEST_SCHEMA");
    }

private:
    // Kept for BuildName, which runs later than the constructor.
    velto::Base_WriterParameters myParameters;
};

//! Reader parameters with the given concurrency flag.
inline std::shared_ptr<vi::Base_ReaderParametersImpl> ReaderParameters (bool theConcurrent)
{
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    // The shared pointer keeps the parameters alive after the local wrapper is gone.
    return aParameters.Impl();
}

//! Writer parameters with the given flags.
inline velto::Base_WriterParameters WriterParameters (bool theConcurrent, bool theIsDeterministic)
{
    velto::Base_WriterParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    // Set apart from concurrency, so a test can combine the two flags freely.
    aParameters.Impl()->myDeterministicWrite = theIsDeterministic;
    return aParameters;
}

//! A formatter of the test schema.
inline std::unique_ptr<vi::P21WM_Formatter> NewFormatter (const velto::Base_WriterParameters& theParameters)
{
    // The formatter takes over the header builder and the applier, so the caller has just one
    // object to keep.
    return std::unique_ptr<vi::P21WM_Formatter> (new vi::P21WM_Formatter (
        std::unique_ptr<vi::P21WM_FileHeaderBuilder> (new HeaderBuilder (theParameters)),
        std::unique_ptr<vi::P21WM_DriverApplier> (new Applier()), theParameters.Impl()));
}

//! A keyword table of the test schema (owning its drivers) and its
//! combined-base list.
struct Schema
{
    // Generic entities point to the keyword stored in their driver, so this table must live as
    // long as they are in use.
    vi::P21RM_DriverTable         Drivers;
    // A keyword in this list goes with a driver registered as "COMBINED_" plus that keyword; the
    // constructor and AddUnknownKeywords add the two together.
    vi::P21RM_BaseParser::KeywordList CombinedBases;

    Schema();

    //! Adds a generic driver for every keyword of theData that the schema
    //! does not know, and a generic complex type for every complex instance
    //! that has no typed one.
    void AddUnknownKeywords (const char* theData, size_t theSize);

    // The table takes over the driver. Callers add a key once: the constructor's keywords are
    // distinct, and AddUnknownKeywords looks a key up first.
    void Add (const char* theKeyword, vi::P21RM_BaseDriver* theDriver)
    {
        Text aKey (theKeyword);
        Drivers.insert (aKey, theDriver);
    }
};

inline Schema::Schema()
{
    Add ("REPRESENTATION_ITEM", new vi::P21RM_EntityDriver<RepresentationItem>());
    Add ("CARTESIAN_POINT", new vi::P21RM_EntityDriver<CartesianPoint>());
    Add ("DIRECTION", new vi::P21RM_EntityDriver<Direction>());
    Add ("VECTOR", new vi::P21RM_EntityDriver<Vector>());
    Add ("AXIS2_PLACEMENT_3D", new vi::P21RM_EntityDriver<Axis2Placement3d>());
    Add ("TAGGED_ITEM", new vi::P21RM_EntityDriver<TaggedItem>());
    Add ("NAMED_UNIT", new vi::P21RM_EntityDriver<NamedUnit>());
    Add ("SI_UNIT", new vi::P21RM_EntityDriver<SiUnit>());
    Add ("LENGTH_UNIT", new vi::P21RM_EntityDriver<LengthUnit>());
    // Typed values share the table with the records, since they too are found by keyword.
    Add ("LENGTH_MEASURE", new vi::P21RM_ValueEntityDriver<LengthMeasureEntity>());
    Add ("LABEL", new vi::P21RM_ValueEntityDriver<LabelEntity>());
    Add ("COMBINED_NAMED_UNIT", new CombinedNamedUnitDriver());
    CombinedBases.push_back ("NAMED_UNIT");
}

inline void Schema::AddUnknownKeywords (const char* theData, size_t theSize)
{
    // Sets make each keyword appear once, however many records use it, and give a fixed order of
    // registration. Parts are kept apart because they need a complex driver in addition to a
    // simple one.
    std::set<std::string> aSimple;
    std::set<std::string> aParts;
    // Records only: the HEADER section is not scanned.
    const char* aBegin = theData;
    // The bound keeps the comparison of five characters inside the data. If no "DATA;" is found,
    // scanning starts at the beginning of the data.
    for (const char* p = theData; p + 5 <= theData + theSize; ++p) {
        if (std::memcmp (p, "DATA;", 5) == 0) {
            aBegin = p + 5;
            break;
        }
    }
    vi::P21RM_RecordScanner aScanner (aBegin, theData + theSize);
    // Only as much of the buffer as the longest record is ever touched.
    std::unique_ptr<char[]> aBuffer (new char[theSize + 1]);
    for (;;) {
        uint64_t aNumber = 0;
        const char* aKeyword = nullptr;
        size_t aLength = 0;
        // Reset for every record, so the buffer is reused. Next moves this pointer, and afterwards
        // the record's text lies between the start of the buffer and here.
        char* anOut = aBuffer.get();
        const vi::P21RM_RecordScanner::Result aResult = aScanner.Next (aNumber, aKeyword, aLength, anOut);
        if (aResult == vi::P21RM_RecordScanner::Result_End) {
            break;
        }
        if (aResult == vi::P21RM_RecordScanner::Result_Failed) {
            // A record that cannot be scanned adds no keyword, and the scan goes on with the next
            // one; if no end of the record is found, it stops with what it has.
            if (!aScanner.SkipToRecordEnd()) { break; }
            continue;
        }
        // A length of zero means that the record has no keyword of its own, which is how a complex
        // instance shows.
        if (aLength != 0) {
            aSimple.insert (std::string (aKeyword, aLength));
            continue;
        }
        // Names of the parts of a complex instance: at depth 0.
        const char* anEnd = anOut;
        // For "LENGTH_UNIT()SI_UNIT($,.METRE.)" the first name runs up to the "(", the depth goes
        // to 1 and back to 0 at the ")", and the next name starts right behind it.
        for (const char* p = aBuffer.get(); p < anEnd;) {
            const char* aName = p;
            while (p < anEnd && *p != '(') { ++p; }
            aParts.insert (std::string (aName, p));
            int aDepth = 0;
            while (p < anEnd) {
                // A quoted string is passed in one step, so a parenthesis inside it cannot upset
                // the depth. The current character is still needed for the count, hence the
                // separate pointer.
                const char* aNext = vi::P21RM_ParserHelper::StepOver (p, anEnd);
                aDepth += *p == '(' ? 1 : (*p == ')' ? -1 : 0);
                p = aNext;
                if (aDepth == 0) { break; }
            }
        }
    }
    for (const std::set<std::string>* aSet : { &aSimple, &aParts }) {
        for (const std::string& aKeyword : *aSet) {
            // Keywords with a typed driver keep it. The lookup also covers a keyword found both as
            // a record and as a part, and makes a second call with the same data add nothing.
            if (Drivers.find (Text (aKeyword.c_str())) == Drivers.end()) {
                Add (aKeyword.c_str(), new GenericDriver (aKeyword));
            }
        }
    }
    for (const std::string& aPart : aParts) {
        const Text aCombined = Text ("COMBINED_") + aPart.c_str();
        // Each part name gets its own combined entry unless one exists. For LENGTH_UNIT,
        // NAMED_UNIT and SI_UNIT this adds COMBINED_LENGTH_UNIT and COMBINED_SI_UNIT, while
        // COMBINED_NAMED_UNIT keeps its typed driver. The new bases come after NAMED_UNIT, which
        // the constructor put first in the list.
        if (Drivers.find (aCombined) == Drivers.end()) {
            Add (aCombined.c_str(), new GenericComplexDriver());
            CombinedBases.push_back (aPart.c_str());
        }
    }
}

} // namespace P21TestSchema

#endif
