#ifndef _X3DBase_HVector_HeaderFile
#define _X3DBase_HVector_HeaderFile

#include <Base_Allocator.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Reference-counted growable array: the storage of every multi-value X3D
//! field. Nodes hold fields by handle, so several nodes may share one field
//! object; a missing (null) field reads as an empty one.
template <typename T>
class X3DBase_HVector : public Standard_Transient
{
public:
    typedef T                                 value_type;
    typedef std::vector<T, Base_Allocator<T>> ArrayType;
    typedef typename ArrayType::iterator       iterator;
    typedef typename ArrayType::const_iterator const_iterator;

    X3DBase_HVector() {}

    explicit X3DBase_HVector (size_t theSize, const T& theValue = T()) : myArray (theSize, theValue) {}

    template <typename InputIt>
    X3DBase_HVector (InputIt theFirst, InputIt theLast) : myArray (theFirst, theLast) {}

    const ArrayType& Array() const { return myArray; }
    ArrayType&       Array()       { return myArray; }

    size_t size() const  { return myArray.size(); }
    bool   empty() const { return myArray.empty(); }
    void   reserve (size_t theSize) { myArray.reserve (theSize); }
    void   resize (size_t theSize)  { myArray.resize (theSize); }
    void   clear()                   { myArray.clear(); }
    size_t capacity() const          { return myArray.capacity(); }

    void push_back (const T& theValue) { myArray.push_back (theValue); }

    //! Appends a run of elements.
    void Append (const T* theValues, size_t theCount)
    {
        if (theCount != 0) {
            myArray.insert (myArray.end(), theValues, theValues + theCount);
        }
    }

    const T& operator[] (size_t theIndex) const { return myArray[theIndex]; }
    T&       operator[] (size_t theIndex)       { return myArray[theIndex]; }

    const T* data() const { return myArray.data(); }
    T*       data()       { return myArray.data(); }

    iterator       begin()       { return myArray.begin(); }
    iterator       end()         { return myArray.end(); }
    const_iterator begin() const { return myArray.begin(); }
    const_iterator end() const   { return myArray.end(); }

    // The kernel's RTTI macro cannot check the base of a template, so the
    // type record is declared by hand.
    typedef Standard_Transient base_type;
    static const char* get_type_name() { return "X3DBase_HVector"; }
    static const opencascade::handle<Standard_Type>& get_type_descriptor()
    {
        return Standard_Type::Instance<X3DBase_HVector>();
    }
    const opencascade::handle<Standard_Type>& DynamicType() const override { return get_type_descriptor(); }

private:
    ArrayType myArray;
};

//! Size of a field that may be null.
template <typename T>
inline size_t X3DBase_Size (const opencascade::handle<T>& theField)
{
    return theField.IsNull() ? 0 : theField->size();
}

} // namespace internal
} // namespace velto

#endif
