# What an operator sets for his service (cmake -DTOVA_...=value). The defaults fit the development server.

set(TOVA_VERSION "1.0.0" CACHE STRING "Version of the client, compared by the update check")
set(TOVA_SERVICE_HOST "127.0.0.1:8780" CACHE STRING "Service host, unless config.ini names another")
set(TOVA_WEB_HOST "www.tova.example" CACHE STRING "Web host of class links and the poster's address")
set(TOVA_ALT_SERVICE_HOST "service.staging.tova.example" CACHE STRING "A second service host")
set(TOVA_ALT_WEB_HOST "www.staging.tova.example" CACHE STRING "Web host that goes with the second service host")
set(TOVA_MANAGE_HOST "manage.tova.example" CACHE STRING "Host of the organisations' management page")
set(TOVA_HELP_HOST "help.tova.example" CACHE STRING "Host of the help centre")
set(TOVA_MAKER_NAME "Tova 在线教育团队" CACHE STRING "The maker's name on the about page")
set(TOVA_CREDIT_LINE "由 Tova 提供技术支持" CACHE STRING "The credit line of the course poster")
set(TOVA_UPDATE_PUBLISHER "CN=Tova Online Education, O=Tova Online Education, C=CN" CACHE STRING
    "Subject of the certificate that signs the Windows installers")
set(TOVA_UPDATE_KEY "" CACHE STRING "Ed25519 public key, in Base64, that installers are verified with on Linux")

foreach(service aas rms mbs cs fms qbs cds uds)
    string(TOUPPER ${service} upper)
    set(TOVA_SIGNING_WORD_${upper} "dev-${service}" CACHE STRING "Signing word of the ${service} service")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
