#ifndef _ModelData_ProviderMask_HeaderFile
#define _ModelData_ProviderMask_HeaderFile

namespace velto {

//! Bits that choose which lazy providers a ModelData_ProviderFlusher runs.
enum ModelData_ProviderMask {
    ModelData_PM_SceneGraphElement = 1, //!< an element's own provider
    ModelData_PM_BRep              = 2, //!< the part's B-rep representation
    ModelData_PM_Poly              = 4, //!< the part's first polygonal representation
    ModelData_PM_PropertyTable     = 8, //!< the element's property table
    ModelData_PM_All               = 15
};

} // namespace velto

#endif
