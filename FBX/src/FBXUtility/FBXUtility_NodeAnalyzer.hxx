#ifndef _FBXUtility_NodeAnalyzer_HeaderFile
#define _FBXUtility_NodeAnalyzer_HeaderFile

#include <FBXBase_Vector3.hxx>

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

class FBXBase_Node;

//! What a node is and how it is placed.
class VELTO_EXPORT FBXUtility_NodeAnalyzer
{
public:
    explicit FBXUtility_NodeAnalyzer (const FBXBase_Node& theNode);

    const std::string&     Name() const { return myName; }
    int                    NumberOfChildren() const { return myChildren; }
    bool                   HasMaterials() const { return myHasMaterials; }
    bool                   HasAttribute() const { return myHasAttribute; }
    const FBXBase_Vector3& Translation() const { return myTranslation; }
    const FBXBase_Vector3& Rotation() const { return myRotation; }
    const FBXBase_Vector3& Scaling() const { return myScaling; }
    //! True when the translation or rotation is not zero or the scaling not (1, 1, 1).
    bool IsTransformed() const;

private:
    std::string     myName;
    int             myChildren;
    bool            myHasMaterials;
    bool            myHasAttribute;
    FBXBase_Vector3 myTranslation;
    FBXBase_Vector3 myRotation;
    FBXBase_Vector3 myScaling;
};

} // namespace internal
} // namespace velto

#endif
