#ifndef _ModelData_Color_HeaderFile
#define _ModelData_Color_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>

namespace velto {

//! RGBA colour value, four floats in 0..1 (alpha 1 is opaque).
//! Every write through a constructor or a setter is clamped to 0..1; only a
//! direct write through a component reference can leave that range.
class VELTO_EXPORT ModelData_Color
{
public:
    //! Opaque black.
    ModelData_Color();

    ModelData_Color (float theR, float theG, float theB, float theA);
    ModelData_Color (float theR, float theG, float theB);

    //! Doubles are narrowed to floats; without these overloads a call with
    //! double literals would be ambiguous between the float and int forms.
    ModelData_Color (double theR, double theG, double theB, double theA);
    ModelData_Color (double theR, double theG, double theB);

    //! Components in 0..255.
    ModelData_Color (int theR, int theG, int theB, int theA);
    ModelData_Color (int theR, int theG, int theB);

    //! Packed 0xAARRGGBB; a zero top byte gives a fully transparent colour.
    explicit ModelData_Color (uint32_t thePacked);

    float&       R()       { return myValues[0]; }
    const float& R() const { return myValues[0]; }
    float&       G()       { return myValues[1]; }
    const float& G() const { return myValues[1]; }
    float&       B()       { return myValues[2]; }
    const float& B() const { return myValues[2]; }
    float&       A()       { return myValues[3]; }
    const float& A() const { return myValues[3]; }

    //! Component 0..3 (red, green, blue, alpha); the index is not checked.
    float&       Value (int theIndex)       { return myValues[theIndex]; }
    const float& Value (int theIndex) const { return myValues[theIndex]; }
    float&       Access (int theIndex)       { return myValues[theIndex]; }
    const float& Access (int theIndex) const { return myValues[theIndex]; }

    //! Stores the value clamped to 0..1 (a NaN passes unchanged).
    void SetValue (int theIndex, const float& theValue);

    //! Sets all four components, alpha included, to the clamped value.
    void SetValue (const float& theValue);

    void Set (float theR, float theG, float theB, float theA);
    void Set (float theR, float theG, float theB);
    void Set (double theR, double theG, double theB, double theA);
    void Set (double theR, double theG, double theB);
    void Set (int theR, int theG, int theB, int theA);
    void Set (int theR, int theG, int theB);

    //! True when no component lies outside 0..1 (NaN does not count as outside).
    bool IsValid() const;

    //! Comparison tolerance per component.
    static float Precision();

private:
    float myValues[4];
};

//! Equal when every component differs by at most Precision() and lies in the
//! same hash cell as its counterpart (see ModelData_ColorHash).
VELTO_EXPORT bool operator== (const ModelData_Color& theC1, const ModelData_Color& theC2);

inline bool operator!= (const ModelData_Color& theC1, const ModelData_Color& theC2)
{
    return !(theC1 == theC2);
}

} // namespace velto

#include <ModelData_ColorHash.hxx>

#endif
