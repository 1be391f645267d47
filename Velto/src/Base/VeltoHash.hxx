#ifndef _VeltoHash_HeaderFile
#define _VeltoHash_HeaderFile

#include <Base_Handle.hxx>
#include <Base_PublicObject.hxx>
#include <Base_ShapeHash.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>

#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

namespace velto {
namespace internal {

//! Hash functors of the kit's unordered containers.
//! - enumerations: their integer value;
//! - pointers: the address;
//! - the kit's strings (and standard strings): the range hash of Base_StringHash
//!   / Base_UTF16StringHash;
//! - public values, handles and intrusive references to handled objects:
//!   the identity of the object, a + (a >> 3);
//! - kernel handles: the identity of the object (as Base_TransientHash);
//! - kernel shapes: HashCode with the largest int as bound (orientation ignored);
//! - anything else: std::hash.
template <typename T, typename Enable = void>
struct VeltoHash
{
    size_t operator() (const T& theValue) const { return std::hash<T>() (theValue); }
};

template <typename T>
struct VeltoHash<T, typename std::enable_if<std::is_enum<T>::value>::type>
{
    size_t operator() (T theValue) const
    {
        return static_cast<size_t> (static_cast<typename std::underlying_type<T>::type> (theValue));
    }
};

template <typename T>
struct VeltoHash<T*, void>
{
    size_t operator() (const T* theValue) const { return reinterpret_cast<size_t> (theValue); }
};

template <>
struct VeltoHash<Base_String, void>
{
    size_t operator() (const Base_String& theValue) const { return Base_StringHash() (theValue); }
};

template <typename Alloc>
struct VeltoHash<std::basic_string<char, std::char_traits<char>, Alloc>, void>
{
    size_t operator() (const std::basic_string<char, std::char_traits<char>, Alloc>& theValue) const
    {
        return Base_StringHash::Hash (theValue.data(), theValue.size());
    }
};

template <>
struct VeltoHash<Base_UTF16String, void>
{
    size_t operator() (const Base_UTF16String& theValue) const { return Base_UTF16StringHash() (theValue); }
};

template <>
struct VeltoHash<Base_Handle, void>
{
    size_t operator() (const Base_Handle& theValue) const { return Base_HandleHash() (theValue); }
};

template <typename T>
struct VeltoHash<T, typename std::enable_if<std::is_base_of<Base_PublicObject, T>::value>::type>
{
    size_t operator() (const T& theValue) const { return Base_HandleHash::Hash (theValue.Impl()); }
};

template <typename T>
struct VeltoHash<boost::intrusive_ptr<T>, void>
{
    size_t operator() (const boost::intrusive_ptr<T>& theValue) const { return Base_HandleHash::Hash (theValue.get()); }
};

template <typename T>
struct VeltoHash<opencascade::handle<T>, void>
{
    size_t operator() (const opencascade::handle<T>& theValue) const { return Base_HandleHash::Hash (theValue.get()); }
};

template <typename T>
struct VeltoHash<T, typename std::enable_if<std::is_base_of<TopoDS_Shape, T>::value>::type>
{
    size_t operator() (const TopoDS_Shape& theValue) const
    {
        return static_cast<size_t> (Base_ShapeHashCode (theValue, INT_MAX));
    }
};

//! Equality functors matching VeltoHash: identity for public values and
//! kernel handles, IsSame for kernel shapes, operator== otherwise.
template <typename T, typename Enable = void>
struct VeltoEqual
{
    bool operator() (const T& theLeft, const T& theRight) const { return theLeft == theRight; }
};

template <typename T>
struct VeltoEqual<T, typename std::enable_if<std::is_base_of<Base_PublicObject, T>::value>::type>
{
    bool operator() (const T& theLeft, const T& theRight) const { return theLeft.Impl() == theRight.Impl(); }
};

template <typename T>
struct VeltoEqual<T, typename std::enable_if<std::is_base_of<TopoDS_Shape, T>::value>::type>
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const
    {
        return theLeft.IsSame (theRight);
    }
};

} // namespace internal
} // namespace velto

#endif
