#ifndef _OBJBase_Formatter_HeaderFile
#define _OBJBase_Formatter_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_MaterialObject.hxx>

#include <ostream>
#include <string>

namespace velto {

class ModelData_Model;
class OBJ_WriterParameters;

namespace internal {

//! Writes the OBJ text of a whole model to an open stream: every triangle
//! set of every part occurrence becomes a group with its own vertices (in
//! world coordinates), texture coordinates, normals and faces; the
//! materials met are written to the MTL file at the end.
class VELTO_EXPORT OBJBase_Formatter
{
public:
    explicit OBJBase_Formatter (std::ostream& theStream);
    virtual ~OBJBase_Formatter();

    //! False for a model without roots or occurrences, when cancelled
    //! (logged) and when the stream fails. An MTL file that cannot be
    //! written is a WARNING only: the OBJ text is complete.
    bool Format (const ModelData_Model& theModel,
                 const Base_UTF16String& theMtlPath,
                 const OBJ_WriterParameters& theParameters,
                 const Base_ProgressStatus& theStatus);

    //! "# CAD Tornavell 3.7.0 (<web domain>)".
    void FormatHeader();

    //! The material written for an appearance: its material, else a new one
    //! whose diffuse colour is the appearance's colour; null for neither.
    static ModelData_MaterialObject AppearanceMaterial (const ModelData_Appearance& theAppearance);

    static std::string HeaderText();

private:
    std::ostream& myStream;
};

} // namespace internal
} // namespace velto

#endif
