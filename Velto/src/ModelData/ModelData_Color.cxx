/*
 * Builds, clamps, compares and hashes RGBA colours. Constructors and setters, whatever their
 * argument type, convert to floats and end in the indexed SetValue(), the one place that clamps.
 * Equality and the hash both reduce components with ColorCell(), so a change to the tolerance or
 * the cells has to keep the two in step.
 */
#include <ModelData_Color.hxx>

#include <ModelData_HashTool.hxx>

#include <cmath>

namespace velto {

ModelData_Color::ModelData_Color()
{
    myValues[0] = 0.0f;
    myValues[1] = 0.0f;
    myValues[2] = 0.0f;
    myValues[3] = 1.0f;
}

ModelData_Color::ModelData_Color (float theR, float theG, float theB, float theA)
{
    Set (theR, theG, theB, theA);
}

ModelData_Color::ModelData_Color (float theR, float theG, float theB)
{
    Set (theR, theG, theB);
}

ModelData_Color::ModelData_Color (double theR, double theG, double theB, double theA)
{
    Set (theR, theG, theB, theA);
}

ModelData_Color::ModelData_Color (double theR, double theG, double theB)
{
    Set (theR, theG, theB);
}

ModelData_Color::ModelData_Color (int theR, int theG, int theB, int theA)
{
    Set (theR, theG, theB, theA);
}

ModelData_Color::ModelData_Color (int theR, int theG, int theB)
{
    Set (theR, theG, theB);
}

// Alpha sits in the top byte but is stored last. For example 0x80FF0000 gives red 1, green 0, blue
// 0 and alpha 128/255, about 0.502.
ModelData_Color::ModelData_Color (uint32_t thePacked)
{
    SetValue (0, static_cast<float> ((thePacked >> 16) & 0xFFu) / 255.0f);
    SetValue (1, static_cast<float> ((thePacked >> 8) & 0xFFu) / 255.0f);
    SetValue (2, static_cast<float> (thePacked & 0xFFu) / 255.0f);
    SetValue (3, static_cast<float> ((thePacked >> 24) & 0xFFu) / 255.0f);
}

void ModelData_Color::SetValue (int theIndex, const float& theValue)
{
    float aValue = theValue;
    if (aValue > 1.0f) {
        aValue = 1.0f;
    }
    if (aValue < 0.0f) {
        aValue = 0.0f;
    }
    myValues[theIndex] = aValue;
}

void ModelData_Color::SetValue (const float& theValue)
{
    for (int i = 0; i < 4; ++i) {
        SetValue (i, theValue);
    }
}

void ModelData_Color::Set (float theR, float theG, float theB, float theA)
{
    SetValue (0, theR);
    SetValue (1, theG);
    SetValue (2, theB);
    SetValue (3, theA);
}

void ModelData_Color::Set (float theR, float theG, float theB)
{
    Set (theR, theG, theB, 1.0f);
}

// Narrowing comes first, so the clamp works on the float that is really stored.
void ModelData_Color::Set (double theR, double theG, double theB, double theA)
{
    Set (static_cast<float> (theR), static_cast<float> (theG),
         static_cast<float> (theB), static_cast<float> (theA));
}

void ModelData_Color::Set (double theR, double theG, double theB)
{
    Set (static_cast<float> (theR), static_cast<float> (theG), static_cast<float> (theB), 1.0f);
}

// Out-of-range integers are not rejected: 300 becomes about 1.18 and is then clamped to 1, and -5
// ends as 0.
void ModelData_Color::Set (int theR, int theG, int theB, int theA)
{
    Set (static_cast<float> (theR) / 255.0f, static_cast<float> (theG) / 255.0f,
         static_cast<float> (theB) / 255.0f, static_cast<float> (theA) / 255.0f);
}

void ModelData_Color::Set (int theR, int theG, int theB)
{
    Set (static_cast<float> (theR) / 255.0f, static_cast<float> (theG) / 255.0f,
         static_cast<float> (theB) / 255.0f, 1.0f);
}

bool ModelData_Color::IsValid() const
{
    for (int i = 0; i < 4; ++i) {
        if (myValues[i] < 0.0f || myValues[i] > 1.0f) {
            return false;
        }
    }
    return true;
}

float ModelData_Color::Precision()
{
    return 1.0e-4f;
}

bool operator== (const ModelData_Color& theC1, const ModelData_Color& theC2)
{
    const float aTol = ModelData_Color::Precision();
    for (int i = 0; i < 4; ++i) {
        const float aV1 = theC1.Value (i);
        const float aV2 = theC2.Value (i);
        if (aV1 == aV2) {
            continue; // the common case of repeated colours; one cell for sure
        }
        // Written as a negated <= so that a NaN difference counts as unequal; a plain > would let
        // NaN through. A colour holding NaN is therefore not equal even to itself.
        if (!(std::fabs (aV1 - aV2) <= aTol)) {
            return false;
        }
        // Two values within the tolerance can still fall on either side of a cell border. They
        // must compare unequal there, because their hashes may differ and a hashed container needs
        // equal keys to hash alike.
        if (internal::ModelData_HashTool::ColorCell (aV1)
            != internal::ModelData_HashTool::ColorCell (aV2)) {
            return false;
        }
    }
    return true;
}

// Hashes the cell numbers rather than the raw floats, so components that differ slightly within
// one cell contribute the same amount.
size_t ModelData_ColorHash::operator() (const ModelData_Color& theColor) const
{
    size_t aSeed = 0;
    for (int i = 0; i < 4; ++i) {
        internal::ModelData_HashTool::Combine (
            aSeed, static_cast<uint64_t> (internal::ModelData_HashTool::ColorCell (theColor.Value (i))));
    }
    return aSeed;
}

} // namespace velto
