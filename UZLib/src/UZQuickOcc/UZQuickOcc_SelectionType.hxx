#ifndef _UZQuickOcc_SelectionType_HeaderFile
#define _UZQuickOcc_SelectionType_HeaderFile

#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelPrs_AISManipulatorMode.hxx>
#include <ModelPrs_View3dObject.hxx>

#include <QMetaType>

#include <list>
#include <unordered_map>

namespace velto {

//! The selection of a view: per displayed top-level object, its selected
//! sub-shapes (placed); an empty list stands for the whole object.
typedef std::unordered_map<ModelPrs_View3dObject, std::list<ModelData_Shape>, ModelPrs_View3dObjectHash> SelectionType;

} // namespace velto

Q_DECLARE_METATYPE (velto::SelectionType)
Q_DECLARE_METATYPE (velto::ModelData_Transformation)
Q_DECLARE_METATYPE (velto::ModelPrs_AISManipulatorMode)

#endif
