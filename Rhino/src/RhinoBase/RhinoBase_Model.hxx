#ifndef _RhinoBase_Model_HeaderFile
#define _RhinoBase_Model_HeaderFile

#include <RhinoBase_Geometry.hxx>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Object attributes: what places an object in layers, colours and names.
struct RhinoBase_Attributes
{
    RhinoBase_Uuid  id;
    int             layer          = 0;
    int             material       = -1;
    RhinoBase_Color color;
    int             mode           = 0; //!< 1 hidden, 3 block member
    int             colorSource    = 0; //!< 0 layer, 1 object, 2 material
    int             materialSource = 0; //!< 0 layer, 1 object
    bool            visible        = true;
    std::string     name;
};

//! One object of the object table or a block definition's member.
struct RhinoBase_Object
{
    enum Kind { Unknown, Point, PointCloud, Curve, Surface, Brep, Mesh, Extrusion, Reference };

    Kind                 kind = Unknown;
    int                  type = 0; //!< the stored object type
    RhinoBase_Attributes attributes;

    std::vector<RhinoBase_Point> points; //!< Point, PointCloud
    std::vector<RhinoBase_Color> colors; //!< PointCloud: one per point or none
    RhinoBase_CurvePtr           curve;
    RhinoBase_SurfacePtr         surface;
    RhinoBase_BrepPtr            brep;
    RhinoBase_MeshPtr            mesh;
    RhinoBase_ExtrusionPtr       extrusion;
    RhinoBase_Uuid               definition; //!< Reference
    RhinoBase_Xform              xform;      //!< Reference: definition to world
};
typedef std::shared_ptr<const RhinoBase_Object> RhinoBase_ObjectPtr;

struct RhinoBase_Layer
{
    std::string     name;
    RhinoBase_Color color;
    int             index    = 0;
    int             material = -1;
    bool            hidden   = false;
    bool            visible  = true;
    RhinoBase_Uuid  id, parent;
};

struct RhinoBase_Material
{
    std::string     name;
    int             index = -1;
    RhinoBase_Uuid  id;
    RhinoBase_Color ambient, diffuse, emission, specular;
    double          shine        = 0.; //!< from 0 to MaxShine
    double          transparency = 0.;

    //! The file's shine runs from 0 to 255, the model's shininess (that of
    //! the other formats and the display) from 0 to 128.
    static constexpr double MaxShine     = 255.;
    static constexpr double MaxShininess = 128.;
};

struct RhinoBase_Definition
{
    RhinoBase_Uuid              id;
    std::string                 name;
    std::vector<RhinoBase_Uuid> members;
    bool                        linked = false;
};

//! All that one 3dm file holds for the model.
struct RhinoBase_Model
{
    int                               version = 0;
    uint32_t                          stamp   = 0;
    size_t                            fileSize = 0; //!< bytes, which bound what the file can mean
    double                            millimetresPerUnit = 1.;
    std::vector<RhinoBase_Layer>      layers;
    std::vector<RhinoBase_Material>   materials;
    std::vector<RhinoBase_ObjectPtr>  objects;
    //! Objects that belong to block definitions (placed by references).
    std::vector<RhinoBase_ObjectPtr>  members;
    std::vector<RhinoBase_Definition> definitions;
    //! Objects left out, counted by what they are ("annotation", ...).
    std::map<std::string, size_t>     skipped;
};

} // namespace internal
} // namespace velto

#endif
