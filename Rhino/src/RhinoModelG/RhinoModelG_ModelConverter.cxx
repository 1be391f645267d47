#include <RhinoModelG_ModelConverter.hxx>

#include <RhinoModelG_BRepRepresentationProvider.hxx>

#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_Transformation.hxx>

#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Block definitions nested deeper than this are left out, at ERROR: it
//! bounds the walk's stack. As deep as the STEP, Collada and JT readers
//! read, so that a model any of them read, written as 3dm, is read back
//! whole.
const int THE_MAX_DEPTH = 1025;

ModelData_Color RhinoModelG_ModelConverter_Color (const RhinoBase_Color& c, double theAlpha = 1.)
{
    return ModelData_Color (c.R / 255.f, c.G / 255.f, c.B / 255.f, static_cast<float> (theAlpha * (255 - c.A) / 255.));
}

//! The file's shine in the model's range; a value off the file's range is held to it.
float RhinoModelG_ModelConverter_Shininess (double theShine)
{
    const double aShine = std::isfinite (theShine) ? std::min (RhinoBase_Material::MaxShine, std::max (0., theShine)) : 0.;
    return static_cast<float> (aShine * RhinoBase_Material::MaxShininess / RhinoBase_Material::MaxShine);
}

//! What meshes were read without: normals or texture coordinates holding
//! a number that is not finite. No writer can write them, and the shape is
//! whole without them, as the other mesh readers read such attributes.
struct RhinoModelG_ModelConverter_Dropped
{
    bool Normals = false, UVs = false;

    //! The WARNING naming the object, when anything was dropped.
    void Tell (const std::string& theName) const
    {
        if (Normals || UVs) {
            VELTO_LOG_WARNING ("3dm file: object '" << theName << "': its mesh holds "
                                                    << (Normals && UVs ? "normals and texture coordinates" : Normals ? "normals" : "texture coordinates")
                                                    << " that are not finite numbers; it is read without them");
        }
    }
};

template <class T>
bool RhinoModelG_ModelConverter_AllFinite (const std::vector<T>& theValues)
{
    return std::all_of (theValues.begin(), theValues.end(), [] (T v) { return std::isfinite (v); });
}

//! The mesh as triangles, in millimetres; null when it has no face. A quad
//! is split along its first diagonal where it is convex, along the other
//! where that one runs outside it.
ModelData_IndexedTriangleSet RhinoModelG_ModelConverter_Mesh (const RhinoBase_Mesh& theMesh, double theScale,
                                                              RhinoModelG_ModelConverter_Dropped& theDropped)
{
    const size_t V = theMesh.NumberOfVertices();
    std::vector<int> anIndices, aCounts;
    anIndices.reserve (theMesh.NumberOfFaces() * 4);
    aCounts.reserve (theMesh.NumberOfFaces());
    for (size_t f = 0; f < theMesh.NumberOfFaces(); ++f) {
        const int* q       = &theMesh.faces[4 * f];
        const int  aCount = q[2] != q[3] ? 4 : 3;
        anIndices.insert (anIndices.end(), q, q + aCount);
        aCounts.push_back (aCount);
    }
    if (anIndices.empty() || V == 0) {
        return ModelData_IndexedTriangleSet();
    }
    std::vector<ModelData_Point> aPoints (V);
    for (size_t i = 0; i < V; ++i) {
        aPoints[i] = ModelData_Point (theMesh.vertices[3 * i] * theScale, theMesh.vertices[3 * i + 1] * theScale,
                                      theMesh.vertices[3 * i + 2] * theScale);
    }
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), V, anIndices.data(), aCounts.data(), aCounts.size());
    const bool hasNormals = theMesh.normals.size() == 3 * V, hasUVs = theMesh.uvs.size() == 2 * V;
    const bool isNormals  = hasNormals && RhinoModelG_ModelConverter_AllFinite (theMesh.normals);
    const bool isUVs      = hasUVs && RhinoModelG_ModelConverter_AllFinite (theMesh.uvs);
    theDropped.Normals    = theDropped.Normals || (hasNormals && !isNormals);
    theDropped.UVs        = theDropped.UVs || (hasUVs && !isUVs);
    if (isNormals) {
        std::vector<ModelData_BaseVector<float>> aNormals (V);
        for (size_t i = 0; i < V; ++i) {
            aNormals[i] = ModelData_BaseVector<float> (theMesh.normals[3 * i], theMesh.normals[3 * i + 1], theMesh.normals[3 * i + 2]);
        }
        aSet.AddNormals (aNormals.data(), V, anIndices.data(), aCounts.data(), aCounts.size());
    }
    if (isUVs) {
        std::vector<ModelData_Point2d> anUVs (V);
        for (size_t i = 0; i < V; ++i) {
            anUVs[i] = ModelData_Point2d (theMesh.uvs[2 * i], theMesh.uvs[2 * i + 1]);
        }
        aSet.AddUVCoordinates (anUVs.data(), V, anIndices.data(), aCounts.data(), aCounts.size());
    }
    if (theMesh.colors.size() == V) {
        std::vector<ModelData_Color> aColors (V);
        for (size_t i = 0; i < V; ++i) {
            // Vertex colours carry no transparency.
            const RhinoBase_Color& c = theMesh.colors[i];
            aColors[i] = ModelData_Color (c.R / 255.f, c.G / 255.f, c.B / 255.f, 1.f);
        }
        aSet.AddColors (aColors.data(), V, anIndices.data(), aCounts.data(), aCounts.size());
    }
    return aSet;
}

//! Whether every number of an object's geometry is finite, its coordinates
//! also once in millimetres: a file's unit can make a finite value infinite,
//! and a NaN or infinity reaches every output (or the kernel) unseen. Its
//! coordinates and lengths, in metres, and its parameters must also lie
//! within any model's size: a curve's domain of 1e306 kept the mesher
//! walking it without end. A direction has no size (the converters bring
//! it to unit size), and a mesh's normals and texture coordinates are
//! attributes its shape does without: see RhinoModelG_ModelConverter_Mesh.
//! The first value refused is kept for the message.
class RhinoModelG_ModelConverter_Finite
{
public:
    explicit RhinoModelG_ModelConverter_Finite (double theScale) : myScale (theScale) {}

    //! The first value beyond any model's size the last Object() met (NaN
    //! when it met a number that is not finite, or none at all).
    double Beyond() const { return myBeyond; }
    //! What that value is: "coordinate" or "parameter".
    const char* BeyondWhat() const { return myBeyondWhat; }

    //! Object() and, where it fails, the ERROR that skips the object.
    bool Check (const RhinoBase_Object& theObject) const
    {
        myBeyond = std::nan ("");
        if (Object (theObject)) {
            return true;
        }
        const std::string aWho = std::string ("3dm file: object '") + theObject.attributes.name.c_str() + "'";
        if (std::isnan (myBeyond)) {
            VELTO_LOG_ERROR (aWho << " holds a number that is not finite (NaN or infinite, or so once in millimetres); "
                                     "the object is skipped");
        } else {
            VELTO_LOG_ERROR (Base_ModelSize::Beyond (aWho, myBeyondWhat, myBeyond, Base_ModelSize::ShapeLeftOut));
        }
        return false;
    }

    bool Object (const RhinoBase_Object& theObject) const
    {
        for (const RhinoBase_Point& p : theObject.points) {
            if (!Point (p)) {
                return false;
            }
        }
        if ((theObject.curve && !Curve (*theObject.curve, myScale)) || (theObject.surface && !Surface (*theObject.surface))
            || (theObject.mesh && !Mesh (*theObject.mesh))) {
            return false;
        }
        if (theObject.extrusion) {
            const RhinoBase_Extrusion& x = *theObject.extrusion;
            if (!Point (x.path0) || !Point (x.path1) || !Direction (x.up) || !Interval (x.t) || !Direction (x.mitre[0]) || !Direction (x.mitre[1])
                || (x.profile && !Curve (*x.profile, myScale))) {
                return false;
            }
        }
        if (theObject.brep) {
            const RhinoBase_Brep& b = *theObject.brep;
            for (const RhinoBase_CurvePtr& c : b.curves2d) {
                if (c && !Curve (*c, 1.)) {
                    return false;
                }
            }
            for (const RhinoBase_CurvePtr& c : b.curves3d) {
                if (c && !Curve (*c, myScale)) {
                    return false;
                }
            }
            for (const RhinoBase_SurfacePtr& f : b.surfaces) {
                if (f && !Surface (*f)) {
                    return false;
                }
            }
            for (const RhinoBase_Brep::Vertex& v : b.vertices) {
                if (!Point (v.point) || !Value (v.tolerance, myScale)) {
                    return false;
                }
            }
            for (const RhinoBase_Brep::Edge& e : b.edges) {
                if (!Interval (e.subDomain) || !Value (e.tolerance, myScale)) {
                    return false;
                }
            }
            for (const RhinoBase_Brep::Trim& t : b.trims) {
                if (!Interval (t.subDomain)) {
                    return false;
                }
            }
            for (const std::vector<RhinoBase_MeshPtr>* aMeshes : {&b.renderMeshes, &b.analysisMeshes}) {
                for (const RhinoBase_MeshPtr& m : *aMeshes) {
                    if (m && !Mesh (*m)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    //! A coordinate or length in the file's unit, theScale millimetres each.
    bool Value (double theValue, double theScale) const
    {
        if (!std::isfinite (theValue) || !std::isfinite (theValue * theScale)) {
            return false;
        }
        return Base_ModelSize::IsWithin (theValue * theScale * 1e-3) || Refuse (theValue, "coordinate");
    }
    //! A parameter (a knot, a domain's end), of no unit.
    bool Parameter (double theValue) const
    {
        return !std::isfinite (theValue) ? false : !Base_ModelSize::IsParameterBeyond (theValue) || Refuse (theValue, "parameter");
    }
    bool Refuse (double theValue, const char* theWhat) const
    {
        if (std::isnan (myBeyond)) {
            myBeyond     = theValue;
            myBeyondWhat = theWhat;
        }
        return false;
    }
    bool        Point (const RhinoBase_Point& p, double theScale) const
    {
        return Value (p.X, theScale) && Value (p.Y, theScale) && Value (p.Z, theScale);
    }
    bool Point (const RhinoBase_Point& p) const { return Point (p, myScale); }
    bool Direction (const RhinoBase_Point& p) const { return std::isfinite (p.X) && std::isfinite (p.Y) && std::isfinite (p.Z); }
    bool Interval (const RhinoBase_Interval& i) const { return Parameter (i.T0) && Parameter (i.T1); }
    bool        Plane (const RhinoBase_Plane& p, double theScale) const
    {
        return Point (p.Origin, theScale) && Direction (p.XAxis) && Direction (p.YAxis) && Direction (p.ZAxis);
    }
    template <class T>
    bool Values (const std::vector<T>& theValues, double theScale) const
    {
        return std::all_of (theValues.begin(), theValues.end(), [&] (T v) { return Value (v, theScale); });
    }
    bool Parameters (const std::vector<double>& theValues) const
    {
        return std::all_of (theValues.begin(), theValues.end(), [&] (double v) { return Parameter (v); });
    }
    bool Curve (const RhinoBase_Curve& c, double theScale) const
    {
        if (!Parameters (c.knots) || !Values (c.cvs, theScale) || !Point (c.p0, theScale) || !Point (c.p1, theScale)
            || !Interval (c.domain) || !Interval (c.angle) || !Value (c.radius, theScale) || !Parameters (c.params)) {
            return false;
        }
        if (c.kind == RhinoBase_Curve::Arc && !Plane (c.plane, theScale)) {
            return false;
        }
        for (const RhinoBase_Point& p : c.points) {
            if (!Point (p, theScale)) {
                return false;
            }
        }
        for (const RhinoBase_CurvePtr& aSegment : c.segments) {
            if (aSegment && !Curve (*aSegment, theScale)) {
                return false;
            }
        }
        return true;
    }
    bool Surface (const RhinoBase_Surface& s) const
    {
        if (!Parameters (s.knots[0]) || !Parameters (s.knots[1]) || !Values (s.cvs, myScale)) {
            return false;
        }
        switch (s.kind) {
            case RhinoBase_Surface::Plane:
                return Plane (s.plane, myScale) && Interval (s.domain[0]) && Interval (s.domain[1]) && Interval (s.extents[0])
                       && Interval (s.extents[1]) && Value (s.extents[0].T0, myScale) && Value (s.extents[0].T1, myScale)
                       && Value (s.extents[1].T0, myScale) && Value (s.extents[1].T1, myScale);
            case RhinoBase_Surface::Revolution:
                return Point (s.axis0) && Point (s.axis1) && Interval (s.angle) && Interval (s.t) && s.curve && Curve (*s.curve, myScale);
            case RhinoBase_Surface::Sum:
                return Point (s.vector) && s.c0 && s.c1 && Curve (*s.c0, myScale) && Curve (*s.c1, myScale);
            default:
                return true;
        }
    }
    bool Mesh (const RhinoBase_Mesh& m) const { return Values (m.vertices, myScale); }

private:
    double              myScale;
    mutable double      myBeyond     = 0.;
    mutable const char* myBeyondWhat = "";
};

//! Where an object's colour or material comes from, as the file stores it.
enum RhinoModelG_ModelConverter_Source { FromLayer = 0, FromObject = 1, FromMaterial = 2, FromParent = 3 };

//! How an object looks once its colour and material sources are followed:
//! its display colour (none when its source names nothing in the file) and
//! its render material (an index into the material table, or -1).
struct RhinoModelG_ModelConverter_Look
{
    bool            HasColor = false;
    RhinoBase_Color Color;
    int             Material = -1;

    bool operator< (const RhinoModelG_ModelConverter_Look& theOther) const
    {
        const auto aKey = [] (const RhinoModelG_ModelConverter_Look& l) {
            return std::make_tuple (l.HasColor, l.Color.R, l.Color.G, l.Color.B, l.Color.A, l.Material);
        };
        return aKey (*this) < aKey (theOther);
    }
};

//! Follows the object's sources as Rhino does: the colour from the layer,
//! the object, the render material or the parent (the block reference
//! placing a member, the layer at the top level); the material from the
//! layer, the object or the parent. A layer or material index off its table
//! gives nothing.
RhinoModelG_ModelConverter_Look RhinoModelG_ModelConverter_Follow (const RhinoBase_Model&                 theModel,
                                                                     const RhinoBase_Attributes&            theAttributes,
                                                                     const RhinoModelG_ModelConverter_Look* theParent)
{
    const RhinoBase_Attributes& a      = theAttributes;
    const RhinoBase_Layer*      aLayer = a.layer >= 0 && static_cast<size_t> (a.layer) < theModel.layers.size() ? &theModel.layers[a.layer]
                                                                                                              : nullptr;
    RhinoModelG_ModelConverter_Look aLook;
    const int aMaterial = a.materialSource == FromObject                 ? a.material
                          : a.materialSource == FromParent && theParent ? theParent->Material
                          : aLayer                                       ? aLayer->material
                                                                         : -1;
    aLook.Material = aMaterial >= 0 && static_cast<size_t> (aMaterial) < theModel.materials.size() ? aMaterial : -1;
    if (a.colorSource == FromObject) {
        aLook.HasColor = true;
        aLook.Color    = a.color;
    } else if (a.colorSource == FromMaterial) {
        aLook.HasColor = aLook.Material >= 0;
        aLook.Color    = aLook.HasColor ? theModel.materials[aLook.Material].diffuse : RhinoBase_Color();
    } else if (a.colorSource == FromParent && theParent) {
        aLook.HasColor = theParent->HasColor;
        aLook.Color    = theParent->Color;
    } else if (aLayer) {
        // Unknown sources are read as the layer's, the usual one.
        aLook.HasColor = true;
        aLook.Color    = aLayer->color;
    }
    return aLook;
}

//! Whether every entry of a block reference's transformation is a finite
//! number, its translation also once in millimetres.
bool RhinoModelG_ModelConverter_IsFinite (const RhinoBase_Xform& theXform, double theScale)
{
    const auto& m = theXform.M;
    for (const auto& aRow : m) {
        for (const double e : aRow) {
            if (!std::isfinite (e)) {
                return false;
            }
        }
    }
    return std::isfinite (m[0][3] * theScale) && std::isfinite (m[1][3] * theScale) && std::isfinite (m[2][3] * theScale);
}

//! The placement of a block reference (rows, translation in column 3), its
//! translation in millimetres; false unless it is finite and a rigid motion
//! (a mirror among them) up to a uniform scale.
bool RhinoModelG_ModelConverter_Placement (const RhinoBase_Xform& theXform, double theScale, gp_Trsf& theTrsf)
{
    const auto& m = theXform.M;
    if (!RhinoModelG_ModelConverter_IsFinite (theXform, theScale)) {
        return false;
    }
    if (m[3][0] != 0. || m[3][1] != 0. || m[3][2] != 0. || m[3][3] != 1.) {
        return false;
    }
    // A model placement is a rigid motion up to a uniform scale (a block
    // drawn in inches placed in a model of millimetres, as other systems
    // write them): skewed references are not placed rather than placed
    // wrong. The rotation is rebuilt from two of its axes and the scale
    // kept apart, so that the kernel sees an orthonormal matrix.
    const double aSquare = (m[0][0] * m[0][0] + m[1][0] * m[1][0] + m[2][0] * m[2][0] + m[0][1] * m[0][1] + m[1][1] * m[1][1]
                            + m[2][1] * m[2][1] + m[0][2] * m[0][2] + m[1][2] * m[1][2] + m[2][2] * m[2][2])
                         / 3.;
    if (!(aSquare > 1e-18) || !(aSquare < 1e18)) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double aDot = m[0][i] * m[0][j] + m[1][i] * m[1][j] + m[2][i] * m[2][j];
            if (std::abs (aDot / aSquare - (i == j ? 1. : 0.)) > 1e-9) {
                return false;
            }
        }
    }
    gp_XYZ aX (m[0][0], m[1][0], m[2][0]), aY (m[0][1], m[1][1], m[2][1]), aZ (m[0][2], m[1][2], m[2][2]);
    // A mirror (a negative determinant) is the point mirror times the
    // rotation of the opposite axes: the kernel holds it as a negative
    // scale, and the writers give the mirrored copy geometry of its own.
    const bool isMirror = aX.Crossed (aY).Dot (aZ) < 0.;
    if (isMirror) {
        aX.Reverse();
        aZ.Reverse();
    }
    const double aFactor = std::sqrt (aSquare);
    try {
        const gp_Ax3 aFrame (gp_Pnt (m[0][3] * theScale, m[1][3] * theScale, m[2][3] * theScale), gp_Dir (aZ), gp_Dir (aX));
        theTrsf.SetTransformation (aFrame, gp_Ax3());
        // A scale within the kernel's resolution of 1 is none: the
        // matrix's own rounding is not a scale to carry.
        const double aScale = std::abs (aFactor - 1.) > 1e-9 ? aFactor : 1.;
        if (isMirror || aScale != 1.) {
            theTrsf.SetScaleFactor (isMirror ? -aScale : aScale);
        }
    } catch (const Standard_Failure&) {
        return false;
    }
    return true;
}

} // namespace

RhinoModelG_ModelConverter::RhinoModelG_ModelConverter (const std::shared_ptr<RhinoBase_Model>& theSource,
                                                        const Rhino_ReaderParameters&           theParameters)
    : mySource (theSource), myParameters (theParameters)
{}

size_t RhinoModelG_ModelConverter::Convert (ModelData_Model& theModel, const Base_UTF16String& theName) const
{
    const RhinoBase_Model& aSource = *mySource;
    const double           k       = aSource.millimetresPerUnit;

    int aMeshType = myParameters.ImportMeshType();
    if (aMeshType < 0 || aMeshType > 3) {
        VELTO_LOG_WARNING ("3dm reader: mesh type " << aMeshType << " is not one of 0 to 3; 0 is used");
        aMeshType = 0;
    }

    // Layers, and which are hidden by themselves or by a parent.
    std::vector<ModelData_Layer>            aLayers;
    std::map<RhinoBase_Uuid, size_t>        aLayerById;
    for (size_t i = 0; i < aSource.layers.size(); ++i) {
        const RhinoBase_Layer& aLayer = aSource.layers[i];
        aLayers.emplace_back (Base_UTF16String (aLayer.name.c_str()));
        if (!aLayer.id.IsNil()) {
            aLayerById.emplace (aLayer.id, i);
        }
    }
    // Each layer's chain of parents is walked once: a layer met again takes
    // what its walk found. A layer met again on its own walk closes a ring
    // (a damaged file): the ring is cut there.
    std::vector<bool> isLayerHidden (aSource.layers.size(), false);
    {
        enum { Unknown, OnWalk, Known };
        std::vector<char>   aState (aSource.layers.size(), Unknown);
        std::vector<size_t> aWalk;
        for (size_t i = 0; i < aSource.layers.size(); ++i) {
            aWalk.clear();
            bool   isHidden = false;
            size_t aCurrent = i;
            while (aState[aCurrent] == Unknown) {
                aState[aCurrent] = OnWalk;
                aWalk.push_back (aCurrent);
                const RhinoBase_Layer& aLayer = aSource.layers[aCurrent];
                if (aLayer.hidden || !aLayer.visible) {
                    break;
                }
                const auto aParent = aLayerById.find (aLayer.parent);
                if (aLayer.parent.IsNil() || aParent == aLayerById.end()) {
                    break;
                }
                aCurrent = aParent->second;
                if (aState[aCurrent] == OnWalk) {
                    VELTO_LOG_WARNING ("3dm file: parent layers form a ring at layer '" << aSource.layers[aCurrent].name.c_str()
                                                                                        << "'; the ring is cut there");
                }
            }
            if (aState[aCurrent] == Known) {
                isHidden = isLayerHidden[aCurrent];
            }
            for (auto aLayer = aWalk.rbegin(); aLayer != aWalk.rend(); ++aLayer) {
                isHidden = isHidden || aSource.layers[*aLayer].hidden || !aSource.layers[*aLayer].visible;
                isLayerHidden[*aLayer] = isHidden;
                aState[*aLayer]        = Known;
            }
        }
    }
    // A layer hidden through a parent is hidden too: its objects stay in
    // the model, on an invisible layer.
    for (size_t i = 0; i < aLayers.size(); ++i) {
        aLayers[i].IsVisible() = !isLayerHidden[i];
        theModel.AddLayer (aLayers[i]);
    }

    // Objects hidden by themselves; those of a hidden layer are read, their
    // layer carries the visibility.
    auto isHiddenObject = [&] (const RhinoBase_Object& theObject) {
        const RhinoBase_Attributes& a = theObject.attributes;
        return a.mode == 1 || !a.visible;
    };
    // The hidden objects left out, at the top or in blocks, each once
    // however often its block is built; told at the end.
    std::set<const RhinoBase_Object*> aHidden;
    std::string                       aFirstHidden;
    auto isLeftOut = [&] (const RhinoBase_Object& theObject) {
        if (!isHiddenObject (theObject) || myParameters.ImportHiddenObjects()) {
            return false;
        }
        if (aHidden.insert (&theObject).second && aHidden.size() == 1) {
            aFirstHidden = theObject.attributes.name.c_str();
        }
        return true;
    };
    const RhinoModelG_ModelConverter_Finite aFinite (k);
    // The appearance and layer of an object's part.
    auto aDressPart = [&] (ModelData_Part& aPart, const RhinoBase_Attributes& a, const RhinoModelG_ModelConverter_Look* theParent) {
        const bool hasLayer = a.layer >= 0 && static_cast<size_t> (a.layer) < aSource.layers.size();
        // The colour follows its source. A material of the object's own (or
        // of its block reference's), or the one its colour comes from, is
        // kept whole, with its diffuse colour: the object is rendered in it,
        // as Rhino renders it, whatever its display colour (a coloured
        // material on a black layer was drawn black). Any other object shows
        // its display colour.
        const RhinoModelG_ModelConverter_Look aLook = RhinoModelG_ModelConverter_Follow (aSource, a, theParent);
        const bool isMaterialKept = aLook.Material >= 0
                                    && (a.colorSource == FromMaterial || a.materialSource == FromObject
                                        || (a.materialSource == FromParent && theParent));
        if (isMaterialKept) {
            const RhinoBase_Material& m        = aSource.materials[aLook.Material];
            const double              anAlpha  = 1. - m.transparency;
            const RhinoBase_Color&    aDiffuse = m.diffuse;
            ModelData_Material aTarget (RhinoModelG_ModelConverter_Color (m.ambient, anAlpha),
                                        RhinoModelG_ModelConverter_Color (aDiffuse, anAlpha),
                                        RhinoModelG_ModelConverter_Color (m.specular, anAlpha),
                                        RhinoModelG_ModelConverter_Color (m.emission, anAlpha),
                                        RhinoModelG_ModelConverter_Shininess (m.shine));
            aPart.SetAppearance (ModelData_Appearance (aTarget));
        } else if (aLook.HasColor) {
            aPart.SetAppearance (ModelData_Appearance (RhinoModelG_ModelConverter_Color (aLook.Color)));
        }
        if (hasLayer) {
            aLayers[a.layer].Add (aPart);
        }
    };
    // The part of one object (with its layer and appearance); null when
    // the object has nothing to show. theShapes, when not null, is a part of
    // the same object made before for another look: its representations are
    // shared, not converted again.
    auto aMakePart = [&] (const RhinoBase_ObjectPtr& anObject, const RhinoModelG_ModelConverter_Look* theParent,
                          const ModelData_Part* theShapes) -> ModelData_Part {
        const RhinoBase_Attributes& a        = anObject->attributes;
        if (theShapes) {
            ModelData_Part aPart ((Base_UTF16String (a.name.c_str())));
            ModelData_Part::RepresentationIterator anIt (*theShapes);
            while (anIt.HasNext()) {
                aPart.AddRepresentation (anIt.Next());
            }
            aDressPart (aPart, a, theParent);
            return aPart;
        }
        if (!aFinite.Check (*anObject)) {
            return ModelData_Part();
        }
        ModelData_PolyRepresentation aPoly;
        auto aPolyRep = [&]() -> ModelData_PolyRepresentation& {
            if (aPoly.IsNull()) {
                aPoly = ModelData_PolyRepresentation ((ModelData_BaseObject::initialized()));
            }
            return aPoly;
        };
        ModelData_BRepRepresentation       aBRep;
        RhinoModelG_ModelConverter_Dropped aDropped;
        switch (anObject->kind) {
            case RhinoBase_Object::Mesh: {
                const ModelData_IndexedTriangleSet aSet = RhinoModelG_ModelConverter_Mesh (*anObject->mesh, k, aDropped);
                if (!aSet.IsNull()) {
                    aPolyRep().Add (aSet);
                }
                break;
            }
            case RhinoBase_Object::Point: case RhinoBase_Object::PointCloud: {
                std::vector<ModelData_Point> aPoints;
                for (const RhinoBase_Point& p : anObject->points) {
                    if (std::isfinite (p.X) && std::isfinite (p.Y) && std::isfinite (p.Z)) {
                        aPoints.emplace_back (p.X * k, p.Y * k, p.Z * k);
                    }
                }
                if (!aPoints.empty()) {
                    ModelData_PolyPointSet aSet ((ModelData_BaseObject::initialized()));
                    aSet.Add (aPoints.data(), aPoints.size());
                    aPolyRep().Add (aSet);
                }
                break;
            }
            default: {
                aBRep = ModelData_BRepRepresentation ((ModelData_BaseObject::initialized()));
                aBRep.AddProvider (std::make_shared<RhinoModelG_BRepRepresentationProvider> (anObject, k, myParameters, aSource.fileSize));
                if (anObject->kind == RhinoBase_Object::Brep && aMeshType != 0) {
                    const std::vector<RhinoBase_MeshPtr>& aMeshes =
                        aMeshType == 2 ? anObject->brep->analysisMeshes : anObject->brep->renderMeshes;
                    for (const RhinoBase_MeshPtr& aMesh : aMeshes) {
                        if (aMesh) {
                            const ModelData_IndexedTriangleSet aSet = RhinoModelG_ModelConverter_Mesh (*aMesh, k, aDropped);
                            if (!aSet.IsNull()) {
                                aPolyRep().Add (aSet);
                            }
                        }
                    }
                }
                break;
            }
        }
        aDropped.Tell (a.name.c_str());
        if (aBRep.IsNull() && aPoly.IsNull()) {
            return ModelData_Part();
        }
        ModelData_Part aPart ((Base_UTF16String (a.name.c_str())));
        if (!aBRep.IsNull()) {
            aPart.AddRepresentation (aBRep);
        }
        if (!aPoly.IsNull()) {
            aPart.AddRepresentation (aPoly);
        }
        aDressPart (aPart, a, theParent);
        return aPart;
    };

    // Block definitions: built once, shared by their references; once per
    // look of the references placing them when a member takes its colour or
    // material from its parent.
    typedef RhinoModelG_ModelConverter_Look Look;
    const auto isFromParent = [] (const RhinoBase_Object& theObject) {
        return theObject.attributes.colorSource == FromParent || theObject.attributes.materialSource == FromParent;
    };
    // The key of what does not depend on its parent's look.
    Look anAnyParent;
    anAnyParent.Material = -2;
    std::map<RhinoBase_Uuid, RhinoBase_ObjectPtr>                         aMembers;
    std::map<RhinoBase_Uuid, const RhinoBase_Definition*>                 aDefinitions;
    std::set<RhinoBase_Uuid>                                              aByParent;
    std::map<std::pair<RhinoBase_Uuid, Look>, ModelData_SceneGraphElement> aBuilt;
    std::set<RhinoBase_Uuid>                                              anOpen;
    for (const RhinoBase_ObjectPtr& aMember : aSource.members) {
        aMembers.emplace (aMember->attributes.id, aMember);
    }
    for (const RhinoBase_Definition& aDefinition : aSource.definitions) {
        aDefinitions.emplace (aDefinition.id, &aDefinition);
        for (const RhinoBase_Uuid& aMemberId : aDefinition.members) {
            const auto aMember = aMembers.find (aMemberId);
            if (aMember != aMembers.end() && isFromParent (*aMember->second)) {
                aByParent.insert (aDefinition.id);
                break;
            }
        }
    }
    // A member named by several definitions is converted once: one part,
    // placed by each.
    std::map<std::pair<const RhinoBase_Object*, Look>, ModelData_Part> aMemberParts;
    const auto aMemberKey = [&] (const RhinoBase_ObjectPtr& theMember, const Look& theParent) {
        return std::make_pair (theMember.get(), isFromParent (*theMember) ? theParent : anAnyParent);
    };
    // The first part made of each member, whose shapes later looks share.
    std::map<const RhinoBase_Object*, ModelData_Part> aMemberShapes;
    auto aMemberPart = [&] (const RhinoBase_ObjectPtr& theMember, const Look& theParent) {
        const auto aKey  = aMemberKey (theMember, theParent);
        const auto aDone = aMemberParts.find (aKey);
        if (aDone != aMemberParts.end()) {
            return aDone->second;
        }
        const auto           aShapes = aMemberShapes.find (theMember.get());
        const ModelData_Part aPart =
            aMakePart (theMember, theParent.Material == -2 ? nullptr : &theParent,
                       aShapes == aMemberShapes.end() ? nullptr : &aShapes->second);
        aMemberParts.emplace (aKey, aPart);
        if (aShapes == aMemberShapes.end() && !aPart.IsNull()) {
            aMemberShapes.emplace (theMember.get(), aPart);
        }
        return aPart;
    };
    std::function<ModelData_SceneGraphElement (const RhinoBase_Uuid&, int, const Look&)> aMakeDefinition;
    // Adds an instance of the reference's definition, placed, to theParent;
    // theOuter is the look of the reference placing theParent (none at the
    // top level).
    auto anAddReference = [&] (ModelData_Assembly& theParent, const RhinoBase_Object& theReference, int theDepth,
                               const Look* theOuter) {
        const Look aLook = RhinoModelG_ModelConverter_Follow (aSource, theReference.attributes, theOuter);
        const ModelData_SceneGraphElement anElement = aMakeDefinition (theReference.definition, theDepth, aLook);
        if (anElement.IsNull()) {
            return false;
        }
        gp_Trsf aTrsf;
        if (!RhinoModelG_ModelConverter_IsFinite (theReference.xform, k)) {
            VELTO_LOG_ERROR ("3dm file: a block reference's transformation holds a number that is not finite (NaN or infinite, "
                             "or so once in millimetres); the reference is skipped");
            return false;
        }
        // Past the bound of placements no model lies, and the kernel's
        // meshing of a block so far out is lost in rounding.
        for (int i = 0; i < 3; ++i) {
            const double aMillimetres = theReference.xform.M[i][3] * k;
            if (!Base_ModelSize::IsPlacementWithin (aMillimetres)) {
                VELTO_LOG_ERROR ("3dm file: a block reference of '" << aDefinitions.at (theReference.definition)->name.c_str()
                                 << "' is placed " << aMillimetres << " mm from the origin, beyond " << Base_ModelSize::MaxPlacement()
                                 << " mm; the reference is skipped");
                return false;
            }
        }
        if (!RhinoModelG_ModelConverter_Placement (theReference.xform, k, aTrsf)) {
            VELTO_LOG_WARNING ("3dm file: a block reference's transformation is not a rigid motion up to a uniform scale (skewed); "
                               "the reference is skipped");
            return false;
        }
        theParent.AddInstance (anElement, ModelData_Transformation (aTrsf),
                               Base_UTF16String (theReference.attributes.name.c_str()));
        return true;
    };
    // The looks a definition has been built for. Each is one more tree of
    // assemblies and parts (the shapes are shared); past a bound of looks
    // the definition is shared again and its members take their layer's
    // look, so a file of many coloured references to nested blocks cannot
    // multiply the model.
    const size_t                     aMaxLooks = 64;
    std::map<RhinoBase_Uuid, size_t> aLooks;
    aMakeDefinition = [&] (const RhinoBase_Uuid& theId, int theDepth, const Look& theGivenLook) -> ModelData_SceneGraphElement {
        const bool isByParent = aByParent.count (theId) > 0;
        auto       aKey       = std::make_pair (theId, isByParent ? theGivenLook : anAnyParent);
        auto       aDone      = aBuilt.find (aKey);
        if (aDone != aBuilt.end()) {
            return aDone->second;
        }
        const auto aDefinition = aDefinitions.find (theId);
        if (aDefinition == aDefinitions.end()) {
            VELTO_LOG_WARNING ("3dm file: a block reference names a block definition the file does not have; it is skipped");
            return ModelData_SceneGraphElement();
        }
        // Only looks built count towards the bound, not references refused.
        if (isByParent && aLooks[theId] >= aMaxLooks && !anOpen.count (theId) && theDepth <= THE_MAX_DEPTH) {
            if (aLooks[theId]++ == aMaxLooks) {
                VELTO_LOG_WARNING ("3dm file: block definition '" << aDefinition->second->name.c_str() << "' is placed in more than "
                                   << aMaxLooks << " colours or materials; further references show its members in their layers' colours");
            }
            aKey  = std::make_pair (theId, anAnyParent);
            aDone = aBuilt.find (aKey);
            if (aDone != aBuilt.end()) {
                return aDone->second;
            }
        }
        // Past the bound, members from their parent are shown as at the top level.
        const bool  isShared = isByParent && aKey.second.Material == -2;
        const Look& aLook    = isShared ? anAnyParent : theGivenLook;
        // A block that holds itself is damage, and one nested past the
        // bound is read no deeper: either way what it places is lost.
        if (anOpen.count (theId)) {
            VELTO_LOG_ERROR ("3dm file: block definition '" << aDefinition->second->name.c_str()
                                                            << "' contains itself; the reference that places it inside itself is skipped");
            return ModelData_SceneGraphElement();
        }
        if (theDepth > THE_MAX_DEPTH) {
            VELTO_LOG_ERROR ("3dm file: block definition '" << aDefinition->second->name.c_str() << "' is nested deeper than "
                                                            << THE_MAX_DEPTH << " levels; the reference is skipped");
            return ModelData_SceneGraphElement();
        }
        const RhinoBase_Definition& d = *aDefinition->second;
        const Base_UTF16String      aName (d.name.c_str());
        if (d.linked) {
            // The file it names is never opened.
            VELTO_LOG_WARNING ("3dm file: block definition '" << d.name.c_str() << "' is linked to another file; it is read as an empty part");
            const ModelData_Part anEmpty (aName);
            aBuilt.emplace (aKey, anEmpty);
            return anEmpty;
        }
        anOpen.insert (theId);
        std::vector<RhinoBase_ObjectPtr> aContent;
        // A member is one object, placed once by its definition: listed
        // again it is not copied again (100,000 copies in one place would
        // only fill the outputs).
        std::map<RhinoBase_Uuid, size_t> aListed;
        for (const RhinoBase_Uuid& aMemberId : d.members) {
            if (++aListed[aMemberId] > 1) {
                continue;
            }
            const auto aMember = aMembers.find (aMemberId);
            if (aMember != aMembers.end() && !isLeftOut (*aMember->second)) {
                aContent.push_back (aMember->second);
            }
        }
        if (aListed.size() < d.members.size()) {
            const auto aMost = std::max_element (aListed.begin(), aListed.end(),
                                                 [] (const auto& a, const auto& b) { return a.second < b.second; });
            VELTO_LOG_WARNING ("3dm file: block definition '" << d.name.c_str() << "' lists member " << aMost->first.ToString().c_str()
                                                              << " " << aMost->second << " times (" << d.members.size() - aListed.size()
                                                              << " repeats in all); each member is placed once");
        }
        ModelData_SceneGraphElement aResult;
        if (aContent.size() == 1 && aContent.front()->kind != RhinoBase_Object::Reference
            && !aMemberParts.count (aMemberKey (aContent.front(), aLook))) {
            ModelData_Part aPart = aMemberPart (aContent.front(), aLook);
            if (!aPart.IsNull()) {
                if (aPart.Name().IsEmpty()) {
                    aPart.SetName (aName);
                }
                aResult = aPart;
            }
        }
        if (aResult.IsNull()) {
            ModelData_Assembly anAssembly (aName);
            for (const RhinoBase_ObjectPtr& aMember : aContent) {
                if (aMember->kind == RhinoBase_Object::Reference) {
                    anAddReference (anAssembly, *aMember, theDepth + 1, isShared ? nullptr : &aLook);
                } else {
                    const ModelData_Part aPart = aMemberPart (aMember, aLook);
                    if (!aPart.IsNull()) {
                        anAssembly.AddInstance (aPart);
                    }
                }
            }
            aResult = anAssembly;
        }
        anOpen.erase (theId);
        aBuilt.emplace (aKey, aResult);
        if (isByParent && !isShared) {
            ++aLooks[theId];
        }
        return aResult;
    };

    ModelData_Assembly aRoot (theName);
    size_t             aNbParts = 0;
    for (const RhinoBase_ObjectPtr& anObject : aSource.objects) {
        if (isLeftOut (*anObject)) {
            continue;
        }
        if (anObject->kind == RhinoBase_Object::Reference) {
            aNbParts += anAddReference (aRoot, *anObject, 0, nullptr) ? 1 : 0;
            continue;
        }
        const ModelData_Part aPart = aMakePart (anObject, nullptr, nullptr);
        if (!aPart.IsNull()) {
            aRoot.AddInstance (aPart);
            ++aNbParts;
        }
    }
    if (!aHidden.empty()) {
        VELTO_LOG_WARNING ("3dm reader: " << aHidden.size() << " hidden object(s) are not read"
                                          << (aFirstHidden.empty() ? std::string() : ", the first \"" + aFirstHidden + "\""));
    }
    theModel.AddRoot (aRoot);
    return aNbParts;
}

} // namespace internal
} // namespace velto
