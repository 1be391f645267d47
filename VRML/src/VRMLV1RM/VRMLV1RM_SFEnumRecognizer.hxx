#ifndef _VRMLV1RM_SFEnumRecognizer_HeaderFile
#define _VRMLV1RM_SFEnumRecognizer_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! Keywords of the VRML 1.0 enumerated fields. A word that is not a keyword
//! of the field (case matters) leaves the value as it was.
class VELTO_EXPORT VRMLV1RM_SFEnumRecognizer
{
public:
    typedef Base_String::StringType StringType;

    static void Recognize (const StringType& theWord, VRMLV1RM_VertexOrdering& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_ShapeType& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_FaceType& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_FontFamily& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_Justification& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_Map& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_Culling& theValue);
    static void Recognize (const StringType& theWord, VRMLV1RM_Binding& theValue);
};

} // namespace internal
} // namespace velto

#endif
