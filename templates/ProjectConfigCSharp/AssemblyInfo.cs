// AssemblyInfo.cs : identity of the configuration assembly
//

using System.Reflection;

[assembly: AssemblyTitle("Configuration library")]
[assembly: AssemblyDescription("Configuration classes of the project")]
[assembly: AssemblyVersion("1.0.*")]
