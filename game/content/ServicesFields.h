/*
 * Maps the services JSON onto its structs: the attribution block and its developer key must be
 * present, the other two keys may be missing.
 */
#pragma once

#include "game/content/FieldReader.h"
#include "game/content/ServicesDef.h"

template <>
struct Fields<AttributionDef> {
  static void Describe(FieldReader& r, AttributionDef& d) {
    r.Required("developerKey", d.developerKey);
    r.Optional("appleId", d.appleId);
    r.Optional("debug", d.debug);
  }
};

template <>
struct Fields<ServicesDef> {
  static void Describe(FieldReader& r, ServicesDef& d) { r.Required("attribution", d.attribution); }
};
