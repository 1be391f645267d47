/*
 * Turns a scene into DXF text in three steps. A walk of the node tree collects the nodes whose
 * first attribute is a mesh or a line, with their world matrix, layer name and colour. A second
 * loop writes their triangles and polylines into a buffer and widens the extents as it goes. The
 * header and the layer table are made last, because they hold results of both loops, yet they go
 * to the stream ahead of the entities. The text waits in memory until that one output, so a stop
 * during the second loop leaves the stream untouched.
 */
#include <FBXWM_DXFWriter.hxx>

#include <FBXBase_LayerElementMaterial.hxx>
#include <FBXBase_Line.hxx>
#include <FBXBase_Matrix.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>
#include <FBXBase_SurfaceMaterial.hxx>
#include <ModelG_WriterHelper.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <set>
#include <sstream>
#include <vector>

namespace velto {
namespace internal {

namespace FBXWM_DXFWriterTools {

//! A node that carries geometry, with its world matrix and layer.
struct Item
{
    // Borrowed from the model; nothing here frees it.
    const FBXBase_Node* myNode;
    // Includes the node's geometric transform, which its children do not get.
    FBXBase_Matrix      myWorld;
    // Unique among the items. The layer table and group 8 of the item's entities both take it from
    // here, so that they match.
    std::string         myLayer;
    int                 myColor; //!< 0: by layer
};

// Gives 0 for a missing material, a value NearestIndex never returns, so callers can tell "no
// colour" from a colour and leave group 62 out.
int ColorOf (const FBXBase_SurfaceMaterial* theMaterial)
{
    if (!theMaterial) {
        return 0;
    }
    const FBXBase_Vector3 aDiffuse = theMaterial->VectorProperty ("DiffuseColor");
    return FBXWM_DXFWriter::NearestIndex (aDiffuse[0], aDiffuse[1], aDiffuse[2]);
}

//! Writes group codes right-aligned in three columns and numbers in the C
//! locale, whatever the global locale is.
class Output
{
public:
    Output()
    {
        myText.imbue (std::locale::classic());
        // max_digits10 is 17 for an IEEE double, so 15 significant digits are written: 0.1 comes
        // out as 0.1, where 17 digits would give 0.10000000000000001.
        myText.precision (std::numeric_limits<double>::max_digits10 - 2);
    }

    void Pair (int theCode, const std::string& theValue)
    {
        code (theCode);
        myText << theValue << '\n';
    }
    void Pair (int theCode, int theValue)
    {
        code (theCode);
        myText << theValue << '\n';
    }
    // Has its own name because a double handed to Pair would silently convert to int and lose its
    // fraction.
    void Real (int theCode, double theValue)
    {
        code (theCode);
        // Negative zero reads as zero everywhere; write it so.
        myText << (theValue == 0.0 ? 0.0 : theValue) << '\n';
    }
    // The codes of y and z follow from that of x: 10 gives 10, 20, 30 and 11 gives 11, 21, 31.
    void Point (int theCode, const FBXBase_Vector3& thePoint)
    {
        Real (theCode, thePoint[0]);
        Real (theCode + 10, thePoint[1]);
        Real (theCode + 20, thePoint[2]);
    }

    std::ostringstream& Text() { return myText; }

private:
    void code (int theCode)
    {
        if (theCode < 10) {
            myText << "  ";
        } else if (theCode < 100) {
            myText << ' ';
        }
        myText << theCode << '\n';
    }

    std::ostringstream myText;
};

//! The $INSUNITS code of a scene unit (centimetres per unit) and whether
//! it is metric ($MEASUREMENT 1); false for a unit the header cannot name.
bool DrawingUnit (double theCentimetres, int& theCode, int& theMeasurement)
{
    static const struct
    {
        double myCentimetres;
        int    myCode;
        int    myMeasurement;
    } THE_UNITS[] = { { 0.1, 4, 1 },   { 1.0, 5, 1 },    { 100.0, 6, 1 },   { 10.0, 14, 1 },      { 100000.0, 7, 1 },
                      { 2.54, 1, 0 },  { 30.48, 2, 0 },  { 91.44, 10, 0 },  { 160934.4, 3, 0 } };
    // The tolerance is relative because the units span 0.1 to 160934.4. Without a match both
    // outputs keep what the caller put there.
    for (const auto& aUnit : THE_UNITS) {
        if (std::abs (theCentimetres - aUnit.myCentimetres) <= 1e-9 * aUnit.myCentimetres) {
            theCode        = aUnit.myCode;
            theMeasurement = aUnit.myMeasurement;
            return true;
        }
    }
    return false;
}

} // namespace FBXWM_DXFWriterTools

// Indices 1 to 9 and 250 to 255 come from tables, 10 to 249 are computed. For example 35 has
// offset 25: hue 30 degrees, third level 127, and odd, so half saturated with minimum 63. Halfway
// through sector 0 green is 63 + 64 * 0.5 = 95, which gives 127, 95, 63.
std::array<int, 3> FBXWM_DXFWriter::IndexedColor (int theIndex)
{
    static const int THE_BASE[10][3] = { { 0, 0, 0 },     { 255, 0, 0 },   { 255, 255, 0 }, { 0, 255, 0 },     { 0, 255, 255 },
                                         { 0, 0, 255 },   { 255, 0, 255 }, { 255, 255, 255 }, { 128, 128, 128 }, { 192, 192, 192 } };
    if (theIndex < 1 || theIndex > 255) {
        return { 0, 0, 0 };
    }
    if (theIndex < 10) {
        return { THE_BASE[theIndex][0], THE_BASE[theIndex][1], THE_BASE[theIndex][2] };
    }
    if (theIndex >= 250) {
        static const int THE_GREYS[6] = { 51, 80, 105, 130, 190, 255 };
        const int        aGrey        = THE_GREYS[theIndex - 250];
        return { aGrey, aGrey, aGrey };
    }
    // 24 hues 15 degrees apart, each at five brightness levels, full and
    // half saturated.
    static const double THE_LEVELS[5] = { 255.0, 165.0, 127.0, 76.0, 38.0 };
    // The tens of the offset pick the hue. Half the units digit picks the level, and an odd digit
    // the half saturated variant.
    const int           anOffset      = theIndex - 10;
    const double        aHue          = 15.0 * (anOffset / 10);
    const double        aValue        = THE_LEVELS[(anOffset % 10) / 2];
    const double        aMin          = (anOffset % 2) ? std::floor (aValue / 2.0) : 0.0;
    double              aRGB[3]       = { 0.0, 0.0, 0.0 };
    // In each 60 degree sector one channel stays at aValue, one at aMin, and the third rises in
    // even sectors and falls in odd ones. The hue ends at 345, so aSide is at most 5 and the
    // default case is sector 5.
    const double        aSector       = aHue / 60.0;
    const int           aSide         = static_cast<int> (aSector);
    const double        aRise         = aSector - aSide;
    const double        aSpan         = aValue - aMin;
    const double        anUp = aMin + aSpan * aRise, aDown = aMin + aSpan * (1.0 - aRise);
    switch (aSide) {
        case 0: aRGB[0] = aValue; aRGB[1] = anUp; aRGB[2] = aMin; break;
        case 1: aRGB[0] = aDown; aRGB[1] = aValue; aRGB[2] = aMin; break;
        case 2: aRGB[0] = aMin; aRGB[1] = aValue; aRGB[2] = anUp; break;
        case 3: aRGB[0] = aMin; aRGB[1] = aDown; aRGB[2] = aValue; break;
        case 4: aRGB[0] = anUp; aRGB[1] = aMin; aRGB[2] = aValue; break;
        default: aRGB[0] = aValue; aRGB[1] = aMin; aRGB[2] = aDown; break;
    }
    // Rounded, not cut: index 34 has a green of 63.5, which becomes 64.
    return { static_cast<int> (std::lround (aRGB[0])), static_cast<int> (std::lround (aRGB[1])),
             static_cast<int> (std::lround (aRGB[2])) };
}

// Compares squared distances to the colours of all 255 indices. White is both 7 and 255 and gives
// 7, and pure red gives 1 rather than 10. Black has no exact match and gives 18, whose colour is
// 38, 0, 0.
int FBXWM_DXFWriter::NearestIndex (double theR, double theG, double theB)
{
    const double aTarget[3] = { 255.0 * theR, 255.0 * theG, 255.0 * theB };
    // Stays the answer when a component is NaN: the distances are then NaN too, and no comparison
    // with one is true.
    int          aBest      = 7;
    double       aBestDistance = std::numeric_limits<double>::max();
    for (int i = 1; i <= 255; ++i) {
        const std::array<int, 3> aColor    = IndexedColor (i);
        double                   aDistance = 0.0;
        for (int k = 0; k < 3; ++k) {
            aDistance += (aColor[k] - aTarget[k]) * (aColor[k] - aTarget[k]);
        }
        // Strictly nearer only: ties keep the lower index, so the choice is stable.
        if (aDistance < aBestDistance) {
            aBestDistance = aDistance;
            aBest         = i;
        }
    }
    return aBest;
}

// The limit counts characters read, not bytes written: one written as \U+XXXX uses up one of
// theLength but adds seven bytes. Different names can give the same result, as "a b" and "A_B" do,
// so Write has to tell them apart.
std::string FBXWM_DXFWriter::LayerName (const std::string& theName, size_t theLength)
{
    // The characters of ANSI_1252 at bytes 0x80 to 0x9F (those that ISO
    // 8859-1 has there are no characters of a name); from 0xA0 the page is
    // ISO 8859-1.
    static const char16_t THE_SPECIALS[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                               0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                               0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };
    std::string aName;
    size_t      aCount = 0;
    for (size_t i = 0; i < theName.size() && aCount < theLength; ++aCount) {
        // The next character of the UTF-8 name; a byte that starts none is one unknown character.
        const unsigned char aByte  = static_cast<unsigned char> (theName[i]);
        // The leading bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // continuation byte such as 0xA9 matches no pattern and gets 0.
        const size_t        aWidth = aByte < 0x80 ? 1 : (aByte >> 5) == 6 ? 2 : (aByte >> 4) == 14 ? 3 : (aByte >> 3) == 30 ? 4 : 0;
        // The lead byte without its length bits holds the top of the code, and each further byte
        // adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        uint32_t            aCode  = aWidth == 1 ? aByte : aWidth == 2 ? (aByte & 0x1Fu) : aWidth == 3 ? (aByte & 0x0Fu) : (aByte & 0x07u);
        // The width is checked against the end of the name first, so that the loop below cannot
        // read past a sequence cut short.
        bool                isValid = aWidth > 0 && i + aWidth <= theName.size();
        for (size_t k = 1; isValid && k < aWidth; ++k) {
            const unsigned char aNext = static_cast<unsigned char> (theName[i + k]);
            isValid                   = (aNext >> 6) == 2;
            aCode                     = (aCode << 6) | (aNext & 0x3Fu);
        }
        // After a broken sequence one byte is skipped, not the width it announced, so that a
        // proper character right behind it is still read.
        i += isValid ? aWidth : 1;
        if (!isValid) {
            aName += '_';
        } else if (aCode < 0x80) {
            const char aChar = static_cast<char> (aCode);
            // Upper case is applied to ASCII letters alone; an accented letter keeps its case.
            aName += std::isalnum (static_cast<unsigned char> (aChar)) || aChar == '_' || aChar == '-' || aChar == '$'
                       ? static_cast<char> (std::toupper (static_cast<unsigned char> (aChar)))
                       : '_';
        } else if (aCode > 0xA0 && aCode <= 0xFF) {
            aName += static_cast<char> (aCode);
        } else if (const char16_t* aSpecial = std::find (THE_SPECIALS, THE_SPECIALS + 32, static_cast<char16_t> (aCode));
                   aCode > 0xFF && aCode <= 0xFFFF && aSpecial != THE_SPECIALS + 32) {
            // The place in the table is the distance from byte 0x80: the euro sign, 0x20AC, is at
            // 0 and becomes 0x80. The condition's limit of 0xFFFF matters because the search
            // compares 16 bits, and 0x120AC would otherwise pass for 0x20AC.
            aName += static_cast<char> (0x80 + (aSpecial - THE_SPECIALS));
        } else if (aCode > 0xFF && aCode <= 0xFFFF && (aCode < 0xD800 || aCode > 0xDFFF)) {
            // A character the page lacks, as the drawing writes one.
            static const char THE_DIGITS[] = "0123456789ABCDEF";
            aName += "\\U+";
            // Four hexadecimal digits, highest first: 0x3A9 gives \U+03A9.
            for (int aShift = 12; aShift >= 0; aShift -= 4) {
                aName += THE_DIGITS[(aCode >> aShift) & 15];
            }
        } else {
            // Reached by 0x80 to 0xA0, by surrogates, and by codes above 0xFFFF, which four digits
            // cannot hold.
            aName += '_';
        }
    }
    return aName.empty() ? std::string ("LAYER") : aName;
}

bool FBXWM_DXFWriter::Write (const FBXBase_Model&                theModel,
                             std::ostream&                       theStream,
                             const std::function<bool (double)>& theProgress)
{
    using namespace FBXWM_DXFWriterTools;
    // The nodes with geometry in tree order, each with its world matrix.
    std::vector<Item>                                            anItems;
    // Layer 0 is put in the table in any case, so its name is taken from the start: a node named
    // "0" gets "0_2".
    std::set<std::string>                                        aLayers { "0" };
    // Each node with its world matrix and the name of the nearest named
    // node at or above it: the mesh of a part is an unnamed node below the
    // part's, and its layer is named after the part.
    struct Placed
    {
        const FBXBase_Node* myNode;
        FBXBase_Matrix      myWorld;
        std::string         myName;
    };
    std::vector<Placed> aStack;
    // Drawings are Z up like the model whose scene this is: its coordinates
    // are written as they are, whatever axis system the scene names.
    // The scene's root is no node of the model: it names no layer.
    aStack.push_back ({ theModel.RootNode(), FBXBase_Matrix(), std::string() });
    while (!aStack.empty()) {
        // Copies, not references: pop_back destroys the entry, while the matrix and the name are
        // still needed for the children.
        const FBXBase_Node*  aNode  = aStack.back().myNode;
        const FBXBase_Matrix aWorld = aStack.back().myWorld;
        const std::string    aName  = aStack.back().myName;
        aStack.pop_back();
        const FBXBase_NodeAttribute* anAttribute = aNode->GetNodeAttribute (0);
        if (anAttribute
            && (anAttribute->GetKind() == FBXBase_Object::MeshKind || anAttribute->GetKind() == FBXBase_Object::LineKind)) {
            // Moves this node's own geometry only: the children below are placed by aWorld without
            // it. As parents multiply from the left, scaling acts first, then rotation, then
            // translation.
            const FBXBase_Matrix aGeometric = FBXBase_Matrix::Translation (aNode->GeometricTranslation())
                                            * FBXBase_Matrix::RotationMatrix (aNode->GeometricRotation())
                                            * FBXBase_Matrix::Scaling (aNode->GeometricScaling());
            // One layer per node; equal names are told apart by a number.
            std::string aLayer = LayerName (aName);
            // Each candidate is checked again, so a node really named BOX_2 is not hit by the
            // second BOX, which then gets BOX_3. The name is cut before the suffix is added: "_2"
            // leaves 29 of the 31 characters.
            for (int n = 2; aLayers.count (aLayer); ++n) {
                const std::string aSuffix = "_" + std::to_string (n);
                aLayer = LayerName (aName, 31 - aSuffix.size()) + aSuffix;
            }
            aLayers.insert (aLayer);
            anItems.push_back ({ aNode, aWorld * aGeometric, aLayer, ColorOf (aNode->GetMaterial (0)) });
        }
        // Pushed last to first, so that the first child is popped next. Items, layers and the
        // numbers in their names thus come in tree order.
        for (int i = aNode->ChildCount(); i > 0; --i) {
            const FBXBase_Node* aChild = aNode->Child (i - 1);
            aStack.push_back ({ aChild, aWorld * aChild->EvaluateLocalTransform(), aChild->Name().empty() ? aName : aChild->Name() });
        }
    }

    Output anEntities;
    double aMin[3] = { 0.0, 0.0, 0.0 }, aMax[3] = { 0.0, 0.0, 0.0 };
    // Lets the first point set both limits. Without it the initial zeros would count as a point,
    // and x from 5 to 8 would be reported as 0 to 8. If nothing is drawn, the extents stay zero.
    bool   hasPoint = false;
    const auto aNote = [&] (const FBXBase_Vector3& thePoint) {
        for (int k = 0; k < 3; ++k) {
            aMin[k] = hasPoint ? std::min (aMin[k], thePoint[k]) : thePoint[k];
            aMax[k] = hasPoint ? std::max (aMax[k], thePoint[k]) : thePoint[k];
        }
        hasPoint = true;
    };
    for (size_t anIndex = 0; anIndex < anItems.size(); ++anIndex) {
        const Item&                  anItem      = anItems[anIndex];
        const FBXBase_NodeAttribute* anAttribute = anItem.myNode->GetNodeAttribute (0);
        // The cast relies on the walk above, which let in meshes and lines and no other kind.
        const auto& aGeometry = static_cast<const FBXBase_Geometry&> (*anAttribute);
        std::vector<FBXBase_Vector3> aPoints (static_cast<size_t> (aGeometry.GetControlPointsCount()));
        for (size_t i = 0; i < aPoints.size(); ++i) {
            aPoints[i] = anItem.myWorld.MultT (aGeometry.GetControlPointAt (static_cast<int> (i)));
        }
        // A corner that is no number (a client's model may hold one) would
        // be written as "nan", which no reader takes: its face or line
        // point is left out, as one past the point list is.
        const auto aValid = [&aPoints] (int thePoint) {
            if (thePoint < 0 || static_cast<size_t> (thePoint) >= aPoints.size()) {
                return false;
            }
            const FBXBase_Vector3& aPoint = aPoints[static_cast<size_t> (thePoint)];
            return std::isfinite (aPoint[0]) && std::isfinite (aPoint[1]) && std::isfinite (aPoint[2]);
        };
        if (anAttribute->GetKind() == FBXBase_Object::MeshKind) {
            const auto& aMesh = static_cast<const FBXBase_Mesh&> (*anAttribute);
            // Per-polygon materials give per-face colours.
            const FBXBase_LayerElementMaterial* aMaterials = aMesh.GetElementMaterial();
            // A material index list shorter than the polygon count is not used at all, since it is
            // read below with the polygon number; the faces then take the item's colour.
            const bool isByPolygon = aMaterials && aMaterials->GetMappingMode() == FBXBase_LayerElement::eByPolygon
                                  && aMaterials->IndexArray().size() >= static_cast<size_t> (aMesh.GetPolygonCount());
            // The points are placed here: under a mirror the corners go the
            // other way round, or the faces turn inward.
            gp_Mat aLinear;
            // gp_Mat counts rows and columns from 1, the scene's matrix from 0. The translation is
            // left out, as it cannot mirror anything.
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    aLinear.SetValue (r + 1, c + 1, anItem.myWorld.Get (r, c));
                }
            }
            const bool isMirror = ModelG_WriterHelper::IsMirror (aLinear);
            for (int p = 0; p < aMesh.GetPolygonCount(); ++p) {
                int aColor = anItem.myColor;
                if (isByPolygon) {
                    const int aSlot = aMaterials->IndexArray()[static_cast<size_t> (p)];
                    // The element's own materials come first, the node's are the fallback. If
                    // neither has one the colour is 0, and the face shows the colour of its layer.
                    aColor          = ColorOf (aSlot >= 0 && static_cast<size_t> (aSlot) < aMaterials->DirectArray().size()
                                                   ? aMaterials->DirectArray()[static_cast<size_t> (aSlot)]
                                                   : anItem.myNode->GetMaterial (aSlot));
                }
                const int aSize = aMesh.GetPolygonSize (p);
                const int a     = aMesh.GetPolygonVertex (p, 0);
                // Corner 0 is shared by the whole fan: five corners give 0 1 2, 0 2 3 and 0 3 4,
                // or 0 2 1, 0 3 2 and 0 4 3 under a mirror. Fewer than three corners give nothing.
                for (int k = 1; k + 1 < aSize; ++k) {
                    const int b = aMesh.GetPolygonVertex (p, isMirror ? k + 1 : k), c = aMesh.GetPolygonVertex (p, isMirror ? k : k + 1);
                    // Drops single triangles, not the polygon: in a quad a bad corner 1 still
                    // leaves 0 2 3, while a bad corner 0 or 2 leaves none.
                    if (!aValid (a) || !aValid (b) || !aValid (c)) {
                        continue;
                    }
                    anEntities.Pair (0, "3DFACE");
                    anEntities.Pair (8, anItem.myLayer);
                    if (aColor > 0) {
                        anEntities.Pair (62, aColor);
                    }
                    // A 3DFACE has four corners; a triangle repeats its third.
                    const FBXBase_Vector3* aCorners[4] = { &aPoints[a], &aPoints[b], &aPoints[c], &aPoints[c] };
                    for (int i = 0; i < 4; ++i) {
                        anEntities.Point (10 + i, *aCorners[i]);
                        aNote (*aCorners[i]);
                    }
                }
            }
        } else {
            const auto&      aLine = static_cast<const FBXBase_Line&> (*anAttribute);
            std::vector<int> aRun;
            for (int i = 0; i < aLine.GetIndexArraySize(); ++i) {
                // A point left out does not split the run: its neighbours are joined directly.
                if (aValid (aLine.GetPointIndexAt (i))) {
                    aRun.push_back (aLine.GetPointIndexAt (i));
                }
                // Tested even if the point itself was left out, so that its end mark still closes
                // the run. The last index closes it without a mark. Indices 0 1 2 3 4 with an end
                // at 2 give the polylines 0 1 2 and 3 4.
                if (!aLine.IsEndPoint (i) && i + 1 < aLine.GetIndexArraySize()) {
                    continue;
                }
                // A run of a single point has no segment to draw.
                if (aRun.size() >= 2) {
                    anEntities.Pair (0, "POLYLINE");
                    anEntities.Pair (8, anItem.myLayer);
                    if (anItem.myColor > 0) {
                        anEntities.Pair (62, anItem.myColor);
                    }
                    // Announces that VERTEX records follow, up to the SEQEND below.
                    anEntities.Pair (66, 1);
                    // A placeholder the entity has to carry, not a point of the line, so it is not
                    // passed to aNote.
                    anEntities.Point (10, FBXBase_Vector3 (0.0, 0.0, 0.0));
                    anEntities.Pair (70, 8); // a 3D polyline
                    for (const int aPoint : aRun) {
                        anEntities.Pair (0, "VERTEX");
                        anEntities.Pair (8, anItem.myLayer);
                        anEntities.Point (10, aPoints[static_cast<size_t> (aPoint)]);
                        anEntities.Pair (70, 32); // a 3D polyline vertex
                        aNote (aPoints[static_cast<size_t> (aPoint)]);
                    }
                    anEntities.Pair (0, "SEQEND");
                    anEntities.Pair (8, anItem.myLayer);
                }
                aRun.clear();
            }
        }
        // Asked once per item, so a large mesh is finished before a stop takes effect. Four items
        // report 0.225, 0.45, 0.675 and 0.9; the rest is kept for the output at the end.
        if (theProgress && !theProgress (0.9 * double (anIndex + 1) / double (anItems.size()))) {
            return false;
        }
    }

    Output aHead;
    aHead.Pair (0, "SECTION");
    aHead.Pair (2, "HEADER");
    aHead.Pair (9, "$ACADVER");
    aHead.Pair (1, "AC1009");
    // Layer names past ASCII are in this page, or written as \U+XXXX.
    aHead.Pair (9, "$DWGCODEPAGE");
    aHead.Pair (3, "ANSI_1252");
    // The unit the coordinates are written in, so that readers scale them.
    int aUnitCode = 0, aMeasurement = 0;
    if (DrawingUnit (theModel.GlobalSettings().UnitScaleFactor(), aUnitCode, aMeasurement)) {
        aHead.Pair (9, "$INSUNITS");
        aHead.Pair (70, aUnitCode);
        aHead.Pair (9, "$MEASUREMENT");
        aHead.Pair (70, aMeasurement);
    }
    aHead.Pair (9, "$EXTMIN");
    aHead.Point (10, FBXBase_Vector3 (aMin[0], aMin[1], aMin[2]));
    aHead.Pair (9, "$EXTMAX");
    aHead.Point (10, FBXBase_Vector3 (aMax[0], aMax[1], aMax[2]));
    aHead.Pair (0, "ENDSEC");
    aHead.Pair (0, "SECTION");
    aHead.Pair (2, "TABLES");
    aHead.Pair (0, "TABLE");
    // The layers below name CONTINUOUS as their line type, so it is defined ahead of them.
    aHead.Pair (2, "LTYPE");
    aHead.Pair (70, 1);
    aHead.Pair (0, "LTYPE");
    aHead.Pair (2, "CONTINUOUS");
    aHead.Pair (70, 0);
    aHead.Pair (3, "Solid line");
    aHead.Pair (72, 65);
    aHead.Pair (73, 0);
    aHead.Real (40, 0.0);
    aHead.Pair (0, "ENDTAB");
    aHead.Pair (0, "TABLE");
    aHead.Pair (2, "LAYER");
    // One layer per item, plus layer 0.
    aHead.Pair (70, static_cast<int> (anItems.size() + 1));
    const auto aLayer = [&aHead] (const std::string& theName, int theColor) {
        aHead.Pair (0, "LAYER");
        aHead.Pair (2, theName);
        aHead.Pair (70, 0);
        aHead.Pair (62, theColor);
        aHead.Pair (6, "CONTINUOUS");
    };
    aLayer ("0", 7);
    for (const Item& anItem : anItems) {
        // Entities without group 62 take this colour, so an item without a material appears in 7.
        aLayer (anItem.myLayer, anItem.myColor > 0 ? anItem.myColor : 7);
    }
    aHead.Pair (0, "ENDTAB");
    aHead.Pair (0, "ENDSEC");
    aHead.Pair (0, "SECTION");
    aHead.Pair (2, "ENTITIES");

    Output aTail;
    aTail.Pair (0, "ENDSEC");
    aTail.Pair (0, "EOF");

    theStream << aHead.Text().str() << anEntities.Text().str() << aTail.Text().str();
    // A stop asked for here gives false although the text is already in the stream; the caller has
    // to discard it.
    return theStream.good() && (!theProgress || theProgress (1.0));
}

} // namespace internal
} // namespace velto
