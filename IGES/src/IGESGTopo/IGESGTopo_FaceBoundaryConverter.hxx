#ifndef _IGESGTopo_FaceBoundaryConverter_HeaderFile
#define _IGESGTopo_FaceBoundaryConverter_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Turns a boundary (a curve on a surface, or a boundary entity) into a wire
//! from its model-space curves, its parameter-space curves, or the one with
//! the other's curves attached, as the file and the options allow.
class VELTO_EXPORT IGESGTopo_FaceBoundaryConverter
{
public:
    //! One boundary as the converter sees it.
    class DataProvider
    {
    public:
        explicit DataProvider (const IGESSchema_EntityPtr& theEntity) : Entity (theEntity) {}

        virtual IGESSchema_EntityPtr FaceEntity() const = 0;
        virtual IGESSchema_EntityPtr SurfaceEntity() const = 0;
        virtual int                  CurveCount() const = 0;
        virtual int                  ParameterCurveCount (int theCurve) const = 0;
        virtual IGESSchema_EntityPtr ParameterCurve (int theCurve, int theIndex) const = 0;
        virtual IGESSchema_EntityPtr ModelCurve (int theCurve) const = 0;
        virtual bool                 IsCurveReversed (int theCurve) const = 0;
        virtual void                 Preference (bool& theModel, bool& theParameter) const = 0;

        IGESSchema_EntityPtr Entity;

    protected:
        ~DataProvider() {}
    };

    //! The wire in theTarget as a shape holder; theTarget untouched when no
    //! representation could be built.
    static void Convert (const DataProvider& theProvider, opencascade::handle<Standard_Transient>& theTarget, Base_GeneratorV2& theGenerator);
};

} // namespace internal
} // namespace velto

#endif
