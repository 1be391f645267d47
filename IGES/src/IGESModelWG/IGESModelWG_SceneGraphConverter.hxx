#ifndef _IGESModelWG_SceneGraphConverter_HeaderFile
#define _IGESModelWG_SceneGraphConverter_HeaderFile

#include <IGESModelWG_InstanceConversionResult.hxx>
#include <IGESModelWG_ProductConversionResult.hxx>

#include <ModelData_BaseObject.hxx>
#include <ModelData_Part.hxx>

#include <tbb/concurrent_unordered_map.h>

#include <deque>
#include <memory>
#include <vector>

namespace velto {
class ModelData_Assembly;
class ModelData_Instance;

namespace internal {

class IGESWGTopo_SharedGeneratorContext;

//! Rebuilds the product structure over the parts' subfigure definitions:
//! assemblies become subfigure definitions of singular subfigure instances,
//! instances become placed, named, coloured subfigure instances, and every
//! root a subfigure instance of its own, from which the file is filled.
class VELTO_EXPORT IGESModelWG_SceneGraphConverter
{
public:
    typedef tbb::concurrent_unordered_map<ModelData_Part, boost::intrusive_ptr<IGESSchema_SubfigureDefinition>, ModelData_BaseObjectHash>
                                                          PartMap;
    typedef std::shared_ptr<IGESModelWG_ConversionResult> ResultPtr;
    typedef std::vector<IGESSchema_EntityPtr>              EntityList;

    IGESModelWG_SceneGraphConverter (const PartMap& theParts, const IGESWGTopo_SharedGeneratorContext& theShared)
        : myParts (theParts), myShared (theShared) {}

    ResultPtr Map (const ModelData_Part& thePart);
    ResultPtr Map (const ModelData_Assembly& theAssembly);
    ResultPtr Map (const ModelData_Instance& theInstance);

    void operator() (const ModelData_Part& thePart, const ResultPtr& theResult, bool theIsNew);
    void VisitEnter (const ModelData_Assembly& theAssembly, const ResultPtr& theResult, bool theIsNew);
    void VisitEnter (const ModelData_Instance& theInstance, const ResultPtr& theResult, bool theIsNew);
    void VisitLeave (const ModelData_Assembly& theAssembly, const ResultPtr& theResult);
    void VisitLeave (const ModelData_Instance& theInstance, const ResultPtr& theResult);

    //! The root instances, in the order they were made.
    const EntityList& RootList() const { return myRoots; }

private:
    void AddRoot (const boost::intrusive_ptr<IGESSchema_SubfigureDefinition>& theDefinition);

private:
    std::deque<std::shared_ptr<IGESModelWG_ProductConversionResult> >  myProducts;
    std::deque<std::shared_ptr<IGESModelWG_InstanceConversionResult> > myInstances;
    EntityList                                                         myRoots;
    const PartMap&                                                     myParts;
    const IGESWGTopo_SharedGeneratorContext&                           myShared;
};

} // namespace internal
} // namespace velto

#endif
