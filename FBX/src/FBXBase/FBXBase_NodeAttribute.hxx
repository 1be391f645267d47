#ifndef _FBXBase_NodeAttribute_HeaderFile
#define _FBXBase_NodeAttribute_HeaderFile

#include <FBXBase_Object.hxx>
#include <FBXBase_Record.hxx>

#include <vector>

namespace velto {
namespace internal {

class FBXBase_Node;

//! What a node carries: geometry (meshes and lines are read in full, other
//! kinds by type only), cameras, lights, skeleton joints, empty nodes. One
//! attribute may be shared by several nodes (instancing).
class VELTO_EXPORT FBXBase_NodeAttribute : public FBXBase_Object
{
public:
    //! The attribute type codes of the FBX object model.
    enum AttributeType
    {
        eUnknown          = 0,
        eNull             = 1,
        eMarker           = 2,
        eSkeleton         = 3,
        eMesh             = 4,
        eNurbs            = 5,
        ePatch            = 6,
        eCamera           = 7,
        eCameraStereo     = 8,
        eCameraSwitcher   = 9,
        eLight            = 10,
        eOpticalReference = 11,
        eOpticalMarker    = 12,
        eNurbsCurve       = 13,
        eTrimNurbsSurface = 14,
        eBoundary         = 15,
        eNurbsSurface     = 16,
        eShape            = 17,
        eLODGroup         = 18,
        eSubDiv           = 19,
        eCachedEffect     = 20,
        eLine             = 21
    };

    AttributeType GetAttributeType() const { return myType; }

    //! "Geometry" for the geometric types, "NodeAttribute" for the others,
    //! unless the file said otherwise (SetClassName).
    const char* ClassName() const override;
    //! Keeps the class a file gave an attribute this layer does not model.
    void SetClassName (const std::string& theClass) { myClassName = theClass; }
    std::string TemplateName() const override;

    //! The attribute type of a file subclass ("Mesh", "Null", "LimbNode",
    //! "Camera", ...); eUnknown for a text not known.
    static AttributeType TypeOfSubClass (const std::string& theSubClass);
    //! True for the types stored as "Geometry" objects.
    static bool IsGeometryType (AttributeType theType);

    //! The nodes that carry this attribute, in the order they took it.
    size_t        NodeCount() const { return myNodes.size(); }
    FBXBase_Node* Node (size_t theIndex) const { return myNodes[theIndex]; }

    //! Records of the file's object that this layer does not interpret
    //! (besides Properties70), written back as they were.
    const std::vector<FBXBase_Record>& ExtraRecords() const { return myExtraRecords; }
    std::vector<FBXBase_Record>&       ExtraRecords() { return myExtraRecords; }

protected:
    friend class FBXBase_Model;
    friend class FBXBase_Node;

    FBXBase_NodeAttribute (FBXBase_Model&     theModel,
                           Kind               theKind,
                           AttributeType      theType,
                           int64_t            theId,
                           const std::string& theName);

private:
    AttributeType               myType;
    std::string                 myClassName;
    std::vector<FBXBase_Node*>  myNodes;
    std::vector<FBXBase_Record> myExtraRecords;
};

} // namespace internal
} // namespace velto

#endif
