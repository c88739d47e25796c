#pragma once

#include <QCoroTask>

class WorkspaceSource;

// Opening the workspace: the splash runs it once per visit, and linking a cloud account runs it again.
namespace Workspace {

// The registered source of sales data and profile; the billing controller's when it is registered.
WorkspaceSource *source();

// Starts the local session, loads the company profile, and opens the setup wizard (no real profile yet)
// or queues the profile sync and opens "/home". Failures reach the caller, before any navigation.
QCoro::Task<> openWorkspace();

} // namespace Workspace
