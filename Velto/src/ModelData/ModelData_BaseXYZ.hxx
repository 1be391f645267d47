/*
 * Keeps three coordinates in one array and does its arithmetic through in-place methods. Methods
 * that return a new triple copy the object, run the in-place method on the copy and return it, and
 * the operators forward to those named methods. The base receives the derived type D as a template
 * argument, so operands and results have that type without virtual calls; a derived class must
 * therefore name itself as D, as ModelData_BaseXYZ does.
 */
#ifndef _ModelData_BaseXYZ_HeaderFile
#define _ModelData_BaseXYZ_HeaderFile

#include <ModelData_XYZTraits.hxx>

#include <cmath>

namespace velto {
namespace internal {

//! Storage and arithmetic shared by triples and 3D vectors. The storage is
//! the three coordinates alone, so the double forms have the layout of the
//! kernel's gp_XYZ and gp_Vec. Results are of the derived type D.
template <typename D, typename T>
class ModelData_BaseXYZOps
{
public:
    typedef T ValueType;

    ModelData_BaseXYZOps() : myCoord { T (0), T (0), T (0) } {}
    // Puts one number in all three places, so 2 gives (2, 2, 2). It is explicit so that a lone
    // number does not turn into a triple unnoticed.
    explicit ModelData_BaseXYZOps (T theValue) : myCoord { theValue, theValue, theValue } {}
    ModelData_BaseXYZOps (T theX, T theY, T theZ) : myCoord { theX, theY, theZ } {}

    T  X() const { return myCoord[0]; }
    T  Y() const { return myCoord[1]; }
    T  Z() const { return myCoord[2]; }
    T& X()       { return myCoord[0]; }
    T& Y()       { return myCoord[1]; }
    T& Z()       { return myCoord[2]; }

    // Points into the object itself, so the pointer is good only while the object lives.
    const T* Coord() const { return myCoord; }
    void Coord (T& theX, T& theY, T& theZ) const { theX = myCoord[0]; theY = myCoord[1]; theZ = myCoord[2]; }
    // The index goes straight to the array and runs from 0 to 2, while the kernel's gp_XYZ counts
    // its coordinates from 1.
    T  Coord (int theIndex) const { return myCoord[theIndex]; }
    T& Access (int theIndex) { return myCoord[theIndex]; }

    void SetCoord (T theX, T theY, T theZ) { myCoord[0] = theX; myCoord[1] = theY; myCoord[2] = theZ; }

    bool IsEqual (const D& theOther, T theTolerance) const
    {
        return ModelData_IsEqualCoords<T, 3> (myCoord, theOther.myCoord, theTolerance);
    }

    // Needs no square root, which is enough for comparing lengths: (1, 2, 2) gives 9 here and 3
    // from Modulus.
    T SquareModulus() const { return myCoord[0] * myCoord[0] + myCoord[1] * myCoord[1] + myCoord[2] * myCoord[2]; }
    T Modulus() const { return std::sqrt (SquareModulus()); }

    // theOther may be this very object, since each coordinate is read before it is overwritten and
    // is not needed afterwards: (1, 2, 3) added to itself gives (2, 4, 6).
    void Add (const D& theOther)
    { myCoord[0] += theOther.myCoord[0]; myCoord[1] += theOther.myCoord[1]; myCoord[2] += theOther.myCoord[2]; }
    D Added (const D& theOther) const { D aR (Self()); aR.Add (theOther); return aR; }

    void Subtract (const D& theOther)
    { myCoord[0] -= theOther.myCoord[0]; myCoord[1] -= theOther.myCoord[1]; myCoord[2] -= theOther.myCoord[2]; }
    D Subtracted (const D& theOther) const { D aR (Self()); aR.Subtract (theOther); return aR; }

    void Multiply (T theScalar) { myCoord[0] *= theScalar; myCoord[1] *= theScalar; myCoord[2] *= theScalar; }
    D Multiplied (T theScalar) const { D aR (Self()); aR.Multiply (theScalar); return aR; }

    // The divisor is not tested here; Normalize tests its modulus before it calls this.
    void Divide (T theScalar) { myCoord[0] /= theScalar; myCoord[1] /= theScalar; myCoord[2] /= theScalar; }
    D Divided (T theScalar) const { D aR (Self()); aR.Divide (theScalar); return aR; }

    T Dot (const D& theOther) const
    { return myCoord[0] * theOther.myCoord[0] + myCoord[1] * theOther.myCoord[1] + myCoord[2] * theOther.myCoord[2]; }

    void Cross (const D& theOther)
    {
        // All three results are computed before any is stored, because each coordinate is used by
        // two of them; storing X first would spoil Y and Z. For example (1, 0, 0) crossed with (0,
        // 1, 0) gives (0, 0, 1).
        const T aX = myCoord[1] * theOther.myCoord[2] - myCoord[2] * theOther.myCoord[1];
        const T aY = myCoord[2] * theOther.myCoord[0] - myCoord[0] * theOther.myCoord[2];
        const T aZ = myCoord[0] * theOther.myCoord[1] - myCoord[1] * theOther.myCoord[0];
        SetCoord (aX, aY, aZ);
    }
    D Crossed (const D& theOther) const { D aR (Self()); aR.Cross (theOther); return aR; }

    void Reverse() { myCoord[0] = -myCoord[0]; myCoord[1] = -myCoord[1]; myCoord[2] = -myCoord[2]; }
    D Reversed() const { D aR (Self()); aR.Reverse(); return aR; }

    void Normalize()
    {
        const T aMod = Modulus();
        // A vector whose length does not exceed the threshold stays as it is, with no error
        // reported, so the result is not certain to have length 1. Otherwise (3, 0, 4) has modulus
        // 5 and becomes (0.6, 0, 0.8).
        if (aMod > ModelData_XYZTraits<T>::Zero()) {
            Divide (aMod);
        }
    }
    D Normalized() const { D aR (Self()); aR.Normalize(); return aR; }

    D& operator+= (const D& theOther) { Add (theOther); return Self(); }
    D& operator-= (const D& theOther) { Subtract (theOther); return Self(); }
    D& operator*= (T theScalar) { Multiply (theScalar); return Self(); }
    D& operator/= (T theScalar) { Divide (theScalar); return Self(); }
    D operator+ (const D& theOther) const { return Added (theOther); }
    D operator- (const D& theOther) const { return Subtracted (theOther); }
    D operator* (T theScalar) const { return Multiplied (theScalar); }
    D operator/ (T theScalar) const { return Divided (theScalar); }
    D operator-() const { return Reversed(); }

protected:
    // The cast holds only because the object is the base part of a D.
    D&       Self()       { return static_cast<D&> (*this); }
    const D& Self() const { return static_cast<const D&> (*this); }

    // A further data member or a virtual method would change the size and break the layout shared
    // with the kernel types.
    T myCoord[3];
};

//! A triple of numbers.
template <typename T>
class ModelData_BaseXYZ : public ModelData_BaseXYZOps<ModelData_BaseXYZ<T>, T>
{
    typedef ModelData_BaseXYZOps<ModelData_BaseXYZ<T>, T> base_type;
public:
    ModelData_BaseXYZ() {}
    explicit ModelData_BaseXYZ (T theValue) : base_type (theValue) {}
    ModelData_BaseXYZ (T theX, T theY, T theZ) : base_type (theX, theY, theZ) {}
};

typedef ModelData_BaseXYZ<double> ModelData_XYZd;

} // namespace internal
} // namespace velto

#endif
