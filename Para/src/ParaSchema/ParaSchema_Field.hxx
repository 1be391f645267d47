/*
 * Turns a pointer to member and a type letter into plain static functions, chosen at compile time.
 * Field passes the member to the FieldIO shape that fits its type, and that shape calls the
 * ReadValue or WriteValue overload for the value type and letter. Member does the like for
 * resolving, clearing and copying through MemberOps. The outer functions take a ParaBase_Entity
 * and cast it to the member's class, so functions for different node types share one signature.
 */
#ifndef _ParaSchema_Field_HeaderFile
#define _ParaSchema_Field_HeaderFile

// The one set of templates behind every generated node type: how a field of
// a given member type and type letter is read, written, resolved, cleared
// and copied. The generated units instantiate them with pointers to members
// (offsetof is no option on kernel transients) and list them in constant
// tables; included by the generated units only.

#include <Base_StreamBuffer.hxx>
#include <ParaBase_Clone.hxx>
#include <ParaBase_DataFormatter.hxx>
#include <ParaBase_DataParser.hxx>
#include <ParaBase_EntityHelper.hxx>
#include <ParaSchema_TypeTable.hxx>

#include <algorithm>
#include <array>
#include <istream>

namespace velto {
namespace internal {
namespace ParaSchema_Detail {

// An empty tag that makes a type of the letter, so that overloads can differ by it. An int member
// needs this: it may be stored as d, t, n or u. A pair of type and letter without an overload does
// not compile.
template <char L>
struct Letter
{
};

// Left undefined, so that a P which is not a pointer to member stops the build.
template <typename T>
struct MemberPointer;

// Splits a pointer to member: for &Curve::sense, Class is Curve and Type is char. For an inherited
// member, Class is the base that declares it, which the casts below accept as well.
template <typename C, typename M>
struct MemberPointer<M C::*>
{
    typedef C Class;
    typedef M Type;
};

// ---- one value ----

inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, int& v, Letter<'d'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, int& v, Letter<'t'>) { return p.Parse (s, v); }
// Parse goes by the type of its argument, so a 16-bit field kept in an int is read through a short
// and then widened with its sign. v is assigned even when the parse fails.
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, int& v, Letter<'n'>)
{
    short      t  = 0;
    const bool ok = p.Parse (s, t);
    v             = t;
    return ok;
}
// Read through an unsigned char, so the int receives 0 to 255 and no negative value.
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, int& v, Letter<'u'>)
{
    unsigned char t  = 0;
    const bool    ok = p.Parse (s, t);
    v                = t;
    return ok;
}
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, short& v, Letter<'n'>) { return p.Parse (s, v); }
// Letters n and w parse alike into a short.
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, short& v, Letter<'w'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, unsigned char& v, Letter<'u'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, char& v, Letter<'c'>) { return p.Parse (s, v); }
// The bool picks the logical form of Parse; passing the char itself would pick the one used for
// letter c. The member ends up as 0 or 1.
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, char& v, Letter<'l'>)
{
    bool       t  = false;
    const bool ok = p.Parse (s, t);
    v             = t ? 1 : 0;
    return ok;
}
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, double& v, Letter<'f'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, bool& v, Letter<'l'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, ParaBase::Interval& v, Letter<'i'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, ParaBase::Vector& v, Letter<'v'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, ParaBase::Vector& v, Letter<'h'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, ParaBase::Box& v, Letter<'b'>) { return p.Parse (s, v); }
inline bool ReadValue (std::istream& s, const ParaBase::DataParser& p, ParaBase_EntityRef& v, Letter<'p'>) { return p.Parse (s, v); }

typedef ParaBase::DataFormatter Formatter;

inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, int v, Letter<'d'>) { f.FormatInt32 (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, int v, Letter<'t'>) { f.FormatInt32 (v, b); }
// Counterpart of the read through a short: the int is expected to lie within -32768 to 32767.
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, int v, Letter<'n'>) { f.FormatInt16 (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, int v, Letter<'u'>) { f.FormatByte (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, short v, Letter<'n'>) { f.FormatInt16 (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, short v, Letter<'w'>) { f.FormatInt16 (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, unsigned char v, Letter<'u'>) { f.FormatByte (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, char v, Letter<'c'>) { f.FormatChar (v, b); }
// Any nonzero char is written as true, so a member holding 5 comes back as 1 when read.
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, char v, Letter<'l'>) { f.FormatLogical (v != 0, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, double v, Letter<'f'>) { f.FormatReal (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, bool v, Letter<'l'>) { f.FormatLogical (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, const ParaBase::Interval& v, Letter<'i'>) { f.FormatInterval (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, const ParaBase::Vector& v, Letter<'v'>) { f.FormatVector (v, b); }
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, const ParaBase::Vector& v, Letter<'h'>) { f.FormatVector (v, b); }
// The order X, Y, Z is part of the format and has to agree with what Parse takes for a box.
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, const ParaBase::Box& v, Letter<'b'>)
{
    f.FormatInterval (v.X, b);
    f.FormatInterval (v.Y, b);
    f.FormatInterval (v.Z, b);
}
inline void WriteValue (const Formatter& f, Base_StreamBuffer& b, const ParaBase_EntityRef& v, Letter<'p'>) { f.FormatPointer (v, b); }

// ---- shapes: one value, a fixed array, a variable-length array, a text ----

template <typename M, char L, size_t K>
struct FieldIO
{
    // The shape for a single value. The int is the element count, which matters to variable-length
    // shapes alone; it is accepted here so that Field can call every shape in the same way. K has
    // no effect.
    static bool Read (std::istream& s, const ParaBase::DataParser& p, M& m, int) { return ReadValue (s, p, m, Letter<L>()); }
    static void Write (const Formatter& f, Base_StreamBuffer& b, const M& m, int) { WriteValue (f, b, m, Letter<L>()); }
};

template <typename E, size_t N, char L, size_t K>
struct FieldIO<std::array<E, N>, L, K>
{
    //! The first K elements (all when K is 0): a field of some versions
    //! carries fewer elements than the member has room for.
    static constexpr size_t Count = K == 0 ? N : K;
    // For a member of 4 elements, K 0 gives a Count of 4 and K 3 gives 3, so that m[3] is neither
    // read nor written. K 5 stops the build here.
    static_assert (Count <= N, "more elements than the member holds");

    //! Stops at the first element that fails; the rest keep their values.
    static bool Read (std::istream& s, const ParaBase::DataParser& p, std::array<E, N>& m, int)
    {
        for (size_t i = 0; i < Count; ++i) {
            if (!ReadValue (s, p, m[i], Letter<L>())) {
                return false;
            }
        }
        return true;
    }
    static void Write (const Formatter& f, Base_StreamBuffer& b, const std::array<E, N>& m, int)
    {
        // Uses the same Count as Read, so that a record written with one K is read back with as
        // many elements.
        for (size_t i = 0; i < Count; ++i) {
            WriteValue (f, b, m[i], Letter<L>());
        }
    }
};

// Without this specialization a vector would fall to the single-value shape, for which ReadValue
// has no overload. K is not used, as the length comes with the record.
template <typename E, char L, size_t K>
struct FieldIO<ParaBase_Vector<E>, L, K>
{
    //! Sized to the record's element count. A count the rest of the input
    //! cannot hold fails the record (the stream fails) before anything is
    //! allocated.
    static bool Read (std::istream& s, const ParaBase::DataParser& p, ParaBase_Vector<E>& m, int n)
    {
        if (!p.CanHold (s, n, L)) {
            ParaBase::DataParser::Fail (s);
            return false;
        }
        // Must stay after the check above, since n comes from the input. The cast needs n to be
        // zero or more: -1 would become the largest size_t. If an element fails later on, m keeps
        // its size of n.
        m.resize (static_cast<size_t> (n));
        for (size_t i = 0; i < m.size(); ++i) {
            if (!ReadValue (s, p, m[i], Letter<L>())) {
                return false;
            }
        }
        return true;
    }
    static void Write (const Formatter& f, Base_StreamBuffer& b, const ParaBase_Vector<E>& m, int)
    {
        // Writes the elements without their number; ElementCount supplies that separately.
        for (const E& e : m) {
            WriteValue (f, b, e, Letter<L>());
        }
    }
};

// Takes text out of the single-value shape, so that it is parsed and formatted as a whole and not
// character by character.
template <char L, size_t K>
struct FieldIO<ParaBase_String, L, K>
{
    static_assert (L == 'c', "a text is a variable-length field of letter c");

    static bool Read (std::istream& s, const ParaBase::DataParser& p, ParaBase_String& m, int n)
    {
        // Room is asked for with letter s and not with L, because the text is read by one Parse of
        // the string.
        if (!p.CanHold (s, n, 's')) {
            ParaBase::DataParser::Fail (s);
            return false;
        }
        // Parse is not given n, so the string has to have its final length beforehand to carry it.
        m.assign (static_cast<size_t> (n), '\0');
        return p.Parse (s, m);
    }
    //! The characters alone (the length is the record's element count),
    //! escaped as the target version asks.
    static void Write (const Formatter& f, Base_StreamBuffer& b, const ParaBase_String& m, int theVersion)
    {
        // An empty text adds nothing to the buffer.
        if (!m.empty()) {
            f.FormatString (m.data(), m.size(), b, theVersion);
        }
    }
};

// ---- the field of a member ----

template <auto P, char L, size_t K = 0>
struct Field
{
    // For example, Field<&Curve::sense, 'c'> has Class Curve and Type char, so Read ends in the
    // ReadValue overload for char and Letter<'c'>, which parses straight into the member.
    typedef typename MemberPointer<decltype (P)>::Class Class;
    typedef typename MemberPointer<decltype (P)>::Type  Type;

    // The cast is unchecked: e must be an object of Class or of a type derived from it.
    static bool Read (std::istream& s, const ParaBase::DataParser& p, ParaBase_Entity& e, int n, const ParaBase_FieldReader&)
    {
        return FieldIO<Type, L, K>::Read (s, p, static_cast<Class&> (e).*P, n);
    }
    // v is the target version. FieldIO hands it on to FormatString for text and ignores it for the
    // other shapes.
    static void Write (const ParaBase_Entity& e, const Formatter& f, Base_StreamBuffer& b, int v)
    {
        FieldIO<Type, L, K>::Write (f, b, static_cast<const Class&> (e).*P, v);
    }
};

//! A fixed array of characters written as one string, as it is (a few node
//! types keep their codes so).
template <auto P>
struct StringArrayWrite
{
    typedef typename MemberPointer<decltype (P)>::Class Class;

    // size() is the extent of the array, so trailing zero characters are written too. The caller's
    // version is ignored and -1 is passed in its place.
    static void Write (const ParaBase_Entity& e, const Formatter& f, Base_StreamBuffer& b, int)
    {
        const auto& m = static_cast<const Class&> (e).*P;
        f.FormatString (m.data(), m.size(), b, -1);
    }
};

// ---- what a member needs besides reading and writing ----

template <typename M>
struct MemberOps
{
    // The default for members that hold no reference: Member reads this flag and gives out null
    // instead of Resolve and Clear. Resolve returns true so that such a member does not count as a
    // failure, and Copy is plain assignment.
    static constexpr bool IsReference = false;
    static bool Resolve (M&, const ParaBase_Model&) { return true; }
    static void Clear (M&) {}
    static void Copy (M& m, const M& s, ParaBase_CloneMap&, ParaBase_CloneList&) { m = s; }
};

template <>
struct MemberOps<ParaBase_EntityRef>
{
    static constexpr bool IsReference = true;
    static bool Resolve (ParaBase_EntityRef& m, const ParaBase_Model& theModel)
    {
        return ParaBase_Entity::ResolveReference (theModel, m);
    }
    static void Clear (ParaBase_EntityRef& m) { m.Nullify(); }
    // Plain assignment would leave the copy pointing at the source's entity, so the reference goes
    // through the clone map and list instead.
    static void Copy (ParaBase_EntityRef& m, const ParaBase_EntityRef& s, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
    {
        ParaBase_EntityHelper::AddForCloning (s, m, theMap, theList);
    }
};

// Needed although the primary template would compile for an array: it would treat the references
// as plain data, leave them unresolved and uncleared, and copy them by assignment.
template <size_t N>
struct MemberOps<std::array<ParaBase_EntityRef, N> >
{
    typedef std::array<ParaBase_EntityRef, N> M;
    static constexpr bool IsReference = true;
    static bool Resolve (M& m, const ParaBase_Model& theModel) { return ParaBase_Entity::ResolveReference (theModel, m); }
    static void Clear (M& m) { ParaBase_Entity::ClearReference (m); }
    static void Copy (M& m, const M& s, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
    {
        ParaBase_EntityHelper::CopyFrom (s, m, theMap, theList);
    }
};

// Has the same purpose for a vector of references, whose length may differ from node to node.
template <>
struct MemberOps<ParaBase_EntityRefVector>
{
    typedef ParaBase_EntityRefVector M;
    static constexpr bool IsReference = true;
    static bool Resolve (M& m, const ParaBase_Model& theModel) { return ParaBase_Entity::ResolveReference (theModel, m); }
    static void Clear (M& m) { ParaBase_Entity::ClearReference (m); }
    static void Copy (M& m, const M& s, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
    {
        ParaBase_EntityHelper::CopyFrom (s, m, theMap, theList);
    }
};

// Puts the operations of MemberOps behind signatures that name ParaBase_Entity alone, so that
// members of unlike classes and types can stand in one table.
template <auto P>
struct Member
{
    typedef typename MemberPointer<decltype (P)>::Class Class;
    typedef typename MemberPointer<decltype (P)>::Type  Type;
    typedef MemberOps<Type>                             Ops;

    static bool Resolve (ParaBase_Entity& e, const ParaBase_Model& theModel)
    {
        return Ops::Resolve (static_cast<Class&> (e).*P, theModel);
    }
    static void Clear (ParaBase_Entity& e) { Ops::Clear (static_cast<Class&> (e).*P); }
    // Both e and s must be of Class, since neither cast is checked. Unlike Resolve and Clear, Copy
    // has meaning for plain members too and has no null variant.
    static void Copy (ParaBase_Entity& e, const ParaBase_Entity& s, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
    {
        Ops::Copy (static_cast<Class&> (e).*P, static_cast<const Class&> (s).*P, theMap, theList);
    }
    // Null for a member without references, so whoever uses the result has to test it before
    // calling. The choice rests on a constexpr flag and can therefore fill a constant table.
    static constexpr ParaSchema_TypeTable::Member::ResolveFunction ResolveFunction()
    {
        return Ops::IsReference ? &Resolve : nullptr;
    }
    static constexpr ParaSchema_TypeTable::Member::ClearFunction ClearFunction()
    {
        return Ops::IsReference ? &Clear : nullptr;
    }
};

//! The element count of a variable-length member.
template <auto P>
struct ElementCount
{
    typedef typename MemberPointer<decltype (P)>::Class Class;

    // P must name a member with size(), such as a vector or text. The result is an int, like the n
    // that FieldIO takes when reading, so the size has to fit one.
    static int Count (const ParaBase_Entity& e) { return static_cast<int> ((static_cast<const Class&> (e).*P).size()); }
};

} // namespace ParaSchema_Detail
} // namespace internal
} // namespace velto

#endif
