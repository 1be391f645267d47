#ifndef _TornavellTest_Models_HeaderFile
#define _TornavellTest_Models_HeaderFile

// Models the application tests write as native files for the converter.

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <cmath>

namespace TornavellTest {

//! One triangle shared level by level: each of theLevels assemblies holds
//! theFan instances of the level below, side by side, so the model names
//! theFan^theLevels triangles while it stores one.
inline velto::ModelData_Model SharedLevels (int theLevels, int theFan = 2)
{
    const velto::ModelData_Point        aPoints[] = { { 0., 0., 0. }, { 1., 0., 0. }, { 0., 1., 0. } };
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints, 3);
    velto::ModelData_SceneGraphElement aLevel =
        velto::ModelData_Part (velto::ModelData_PolyRepresentation (aSet), velto::Base_UTF16String ("leaf"));
    for (int i = 0; i < theLevels; ++i) {
        velto::ModelData_Assembly anAssembly ((velto::Base_UTF16String ("level")));
        const double              aStep = std::pow (double (theFan), double (i / 2));
        for (int k = 0; k < theFan; ++k) {
            anAssembly.AddInstance (aLevel, velto::ModelData_Transformation (
                                                velto::ModelData_Vector (i % 2 ? 0. : k * aStep, i % 2 ? k * aStep : 0., 0.)));
        }
        aLevel = anAssembly;
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aLevel);
    return aModel;
}

} // namespace TornavellTest

#endif
