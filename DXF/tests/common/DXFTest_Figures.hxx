// What a model read from a drawing holds, in the figures the ezdxf oracle
// gives of the drawing ("measure"): triangles and their area, polylines,
// their segments and length, the box of both, the colours of the sets and
// the B-rep parts, every part where the model places it.

#ifndef _DXFTest_Figures_HeaderFile
#define _DXFTest_Figures_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace DXFTest {

// Gathers the totals of one model while its tree is walked, then prints them as text lines.
// Measure runs a visitor over the model; entering an instance pushes its placement and appearance
// on two stacks, and leaving it pops them. Each part reads the tops of both stacks, so lengths,
// areas and the box come out in the model's coordinates, not the part's own. Layer names are added
// after the walk, from the model itself.
struct Figures
{
    size_t             myTriangles = 0;
    double             myArea      = 0.0;
    size_t             myPolylines = 0;
    size_t             mySegments  = 0;
    double             myLength    = 0.0;
    size_t             mySolids    = 0; //!< B-rep parts, as placed
    // The box starts inverted, the minimum above the maximum, so the first point added sets both
    // ends on every axis.
    double             myMin[3]    = { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max() };
    double             myMax[3]    = { -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
    std::set<uint32_t> myColours; //!< 0xRRGGBB of the sets that have one
    std::set<std::string> myLayers; //!< the model's layers

    void Add (const gp_Pnt& thePoint)
    {
        // gp_Pnt numbers its coordinates from 1, the arrays from 0, hence k + 1.
        for (int k = 0; k < 3; ++k) {
            myMin[k] = std::min (myMin[k], thePoint.Coord (k + 1));
            myMax[k] = std::max (myMax[k], thePoint.Coord (k + 1));
        }
    }

    // Add updates the three axes together, so the X axis alone tells whether a point has come in.
    bool HasBox() const { return myMin[0] <= myMax[0]; }

    //! "key value..." lines, as the oracle prints them.
    void Print (std::ostream& theStream) const
    {
        // 17 significant digits are enough for a double to be read back unchanged. The setting
        // stays on the caller's stream afterwards.
        theStream.precision (17);
        theStream << "triangles " << myTriangles << "\narea " << myArea << "\npolylines " << myPolylines << "\nsegments " << mySegments
                  << "\nlength " << myLength << "\nsolids " << mySolids << "\ncolours " << myColours.size() << "\n";
        // Without a point the limits are still the inverted start values, so the line is left out.
        if (HasBox()) {
            theStream << "box " << myMin[0] << " " << myMin[1] << " " << myMin[2] << " " << myMax[0] << " " << myMax[1] << " " << myMax[2] << "\n";
        }
        // The set yields the colours in ascending packed order, whatever the order of the walk;
        // 0xFF8000 prints as "colour 255 128 0".
        for (const uint32_t aColour : myColours) {
            theStream << "colour " << ((aColour >> 16) & 255) << " " << ((aColour >> 8) & 255) << " " << (aColour & 255) << "\n";
        }
        for (const std::string& aLayer : myLayers) {
            theStream << "layer " << aLayer << "\n";
        }
    }
};

// A result of 0 is also what black packs to, so callers must look at theHasOne to tell black from
// no colour.
inline uint32_t Packed (const velto::ModelData_Appearance& theAppearance, bool& theHasOne)
{
    velto::ModelData_Color aColour;
    theHasOne = !theAppearance.IsNull() && theAppearance.ToColor (aColour);
    if (!theHasOne) {
        return 0;
    }
    // Clamping comes before scaling, so a component outside 0..1 cannot spill into the
    // neighbouring byte. 0.5 gives 127.5, which rounds to 128.
    const auto aByte = [] (float theValue) { return static_cast<uint32_t> (std::lround (std::min (1.f, std::max (0.f, theValue)) * 255.f)); };
    return (aByte (aColour.R()) << 16) | (aByte (aColour.G()) << 8) | aByte (aColour.B());
}

inline Figures Measure (const velto::ModelData_Model& theModel)
{
    using namespace velto;
    class Walker : public ModelData_Model::ElementVisitor
    {
    public:
        Figures                           myFigures;
        // The identity at the bottom keeps back() valid for a part that stands under no instance.
        std::vector<gp_Trsf>              myPlacements { gp_Trsf() };
        std::vector<ModelData_Appearance> myAppearances { ModelData_Appearance() }; //!< the innermost applies

        void operator() (const ModelData_Part& thePart) override
        {
            const gp_Trsf& aPlacement = myPlacements.back();
            // A part with a B-rep counts as a solid only: its polygons, if it has some, add
            // nothing to the triangles, colours or box.
            if (!thePart.BRepRepresentation().IsNull()) {
                ++myFigures.mySolids;
            }
            const ModelData_PolyRepresentation aRep = thePart.PolyRepresentation (ModelData_RM_Any);
            if (aRep.IsNull() || !thePart.BRepRepresentation().IsNull()) {
                return;
            }
            const auto aPoint = [&aPlacement] (const ModelData_Point& thePoint) {
                return gp_Pnt (thePoint.X(), thePoint.Y(), thePoint.Z()).Transformed (aPlacement);
            };
            for (size_t i = 0; i < aRep.Get().Size(); ++i) {
                const ModelData_PolyVertexSet aSet = aRep.Get().Element (i);
                bool                          hasColour = false;
                const ModelData_Appearance    anOwn     = aSet.Appearance();
                const ModelData_Appearance    aPart     = thePart.Appearance();
                // The set's own appearance goes first, then the part's, then that of the enclosing
                // instances. The choice is by presence, not by colour: an appearance without a
                // colour still hides the ones after it.
                const uint32_t aColour = Packed (!anOwn.IsNull() ? anOwn : !aPart.IsNull() ? aPart : myAppearances.back(), hasColour);
                if (hasColour) {
                    myFigures.myColours.insert (aColour);
                }
                // A set of another type adds its colour above but no figures.
                if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                    const auto& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
                    myFigures.myTriangles += static_cast<size_t> (aTriangles.NumberOfFaces());
                    for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                        const gp_Pnt aCorners[3] = { aPoint (aTriangles.Coordinate (f, 0)), aPoint (aTriangles.Coordinate (f, 1)),
                                                     aPoint (aTriangles.Coordinate (f, 2)) };
                        // Half the cross product of two edges: legs of 3 and 4 at a right angle
                        // give 12, so an area of 6. The corners are already placed, so a scale in
                        // the placement counts.
                        myFigures.myArea += 0.5 * gp_Vec (aCorners[0], aCorners[1]).Crossed (gp_Vec (aCorners[0], aCorners[2])).Magnitude();
                        for (const gp_Pnt& aCorner : aCorners) {
                            myFigures.Add (aCorner);
                        }
                    }
                } else if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                    const auto& aLines = static_cast<const ModelData_PolyLineSet&> (aSet);
                    for (int l = 0; l < aLines.NumberOfPolyLines(); ++l) {
                        // Counted before its vertices are looked at, so a polyline of one vertex
                        // adds to the count and the box but has no segment.
                        ++myFigures.myPolylines;
                        for (int v = 0; v < aLines.NumberOfVertices (l); ++v) {
                            const gp_Pnt aVertex = aPoint (aLines.Coordinate (l, v));
                            myFigures.Add (aVertex);
                            // Four vertices make three segments; a closing segment is counted only
                            // where the last vertex repeats the first.
                            if (v > 0) {
                                ++myFigures.mySegments;
                                myFigures.myLength += aVertex.Distance (aPoint (aLines.Coordinate (l, v - 1)));
                            }
                        }
                    }
                }
            }
        }
        bool VisitEnter (const ModelData_Assembly&) override { return true; }
        void VisitLeave (const ModelData_Assembly&) override {}
        bool VisitEnter (const ModelData_Instance& theInstance) override
        {
            // The outer placement stands on the left, so a point goes through the inner
            // transformation first. An entry is pushed even without a transformation, because
            // leaving pops unconditionally.
            myPlacements.push_back (theInstance.HasTransformation() ? myPlacements.back().Multiplied (theInstance.Transformation())
                                                                    : myPlacements.back());
            // An instance without an appearance repeats the outer one, which keeps both stacks at
            // the same depth.
            myAppearances.push_back (theInstance.Appearance().IsNull() ? myAppearances.back() : theInstance.Appearance());
            return true;
        }
        void VisitLeave (const ModelData_Instance&) override
        {
            myPlacements.pop_back();
            myAppearances.pop_back();
        }
    } aWalker;
    theModel.Accept (aWalker);
    // Layers with the same name merge into one entry, since they are kept in a set.
    for (ModelData_Model::LayerIterator anIt (theModel); anIt.HasNext();) {
        aWalker.myFigures.myLayers.insert (std::string (anIt.Next().Name().ToUTF8().Data()));
    }
    return aWalker.myFigures;
}

} // namespace DXFTest

#endif
