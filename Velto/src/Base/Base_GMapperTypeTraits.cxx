/*
 * Fills and hands out the binder-factory tables for shapes and for kernel transients. Each default
 * table gets a plain factory at the root type of its kind, which is the entry left to fall back on
 * when no closer type is bound.
 */
#include <Base_GMapperTypeTraits.hxx>

#include <Base_BinderFactory.hxx>

namespace velto {
namespace internal {

void Base_GMapperTypeTraits<TopoDS_Shape>::AddDefaultBinders (BinderFactoryMapType& theTable)
{
    // An entry bound earlier stays, so a repeated call changes nothing.
    if (!theTable.Contains (TopAbs_SHAPE)) {
        theTable.Bind (TopAbs_SHAPE, boost::shared_ptr<Base_AbstractBinderFactory> (new Base_BinderFactory()));
    }
}

boost::shared_ptr<Base_GMapperTypeTraits<TopoDS_Shape>::BinderFactoryMapType>&
Base_GMapperTypeTraits<TopoDS_Shape>::DefaultBinders()
{
    // A function-local static is initialised once even when several threads arrive together.
    // Callers get a reference to the one pointer, so replacing it or changing its table affects
    // later callers too.
    static boost::shared_ptr<BinderFactoryMapType> aTable = [] {
        boost::shared_ptr<BinderFactoryMapType> aNew (new BinderFactoryMapType());
        AddDefaultBinders (*aNew);
        return aNew;
    }();
    return aTable;
}

void Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::AddDefaultBinders (BinderFactoryMapType& theTable)
{
    // Standard_Transient is the base of the handled kernel classes, so its entry can stand in for
    // any of them.
    if (!theTable.Contains (STANDARD_TYPE (Standard_Transient))) {
        theTable.Bind (STANDARD_TYPE (Standard_Transient),
                       boost::shared_ptr<Base_AbstractBinderFactory> (new Base_BinderFactory()));
    }
}

boost::shared_ptr<Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::BinderFactoryMapType>&
Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders()
{
    static boost::shared_ptr<BinderFactoryMapType> aTable = [] {
        boost::shared_ptr<BinderFactoryMapType> aNew (new BinderFactoryMapType());
        AddDefaultBinders (*aNew);
        return aNew;
    }();
    return aTable;
}

}
}
