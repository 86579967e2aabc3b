// The catalogue of everything that plays a part of Android or an outside service.
//
// A stand-in is a class made from a `const Device&`. In its constructor it defines its Java classes; or it implements
// an interface of platform/, which its row names. One that a profile can steer declares `Section`, its name under
// "Services", and a described record `Behaviour`, which is then its constructor's second argument.
#pragma once

#include "base/json/JsonFwd.h"

namespace Desktop {

struct Device;

/// Throws JsonError for a section that no stand-in has, or that does not fit its stand-in's `Behaviour`.
void CheckServices(const Json& services);

/// Each is then found by `Platform::Get`, as its own class and as its interfaces.
void InstallStandIns(const Device& device);

}  // namespace Desktop
