#ifndef _TornavellLib_ListOfSettingsType_HeaderFile
#define _TornavellLib_ListOfSettingsType_HeaderFile

#include <Base_Allocator.hxx>

#include <QSettings>

#include <list>
#include <memory>

namespace velto {

//! The application's public settings files in the order they were read; each
//! plug-in object the cache registers reads them in this order, so a later
//! file overrides an earlier one.
typedef std::list<std::shared_ptr<QSettings>, Base_Allocator<std::shared_ptr<QSettings> > > ListOfSettingsType;

} // namespace velto

#endif
