#ifndef _TornavellLib_FileData_HeaderFile
#define _TornavellLib_FileData_HeaderFile

#include <ModelData_SceneGraphElement.hxx>

#include <QString>

#include <vector>

namespace velto {

//! The record of one successful import: the file, the importer's format and
//! the root elements of the model that the import added, in root order.
struct TornavellLib_FileData
{
    QString                                  myPath;
    QString                                  myFormatName;
    std::vector<ModelData_SceneGraphElement> myRoots;
};

} // namespace velto

#endif
